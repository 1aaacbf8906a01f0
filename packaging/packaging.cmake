# `make package`: a Debian package of the installed program, built with CPack.
include(GNUInstallDirs)

set(ZELVAN_PACKAGE_MAINTAINER "Vivivu Zuza <${ZELVAN_PUBLISHER_EMAIL}>")
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(doc_out ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${doc_out})

# The documents every Debian package carries: the copyright file and a compressed changelog.
configure_file(${packaging}/copyright ${doc_out}/copyright @ONLY)
configure_file(${packaging}/changelog.Debian.in ${doc_out}/changelog.Debian @ONLY)
configure_file(${packaging}/zelvan.1 ${doc_out}/zelvan.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/src/times/zelvan-times.1 ${doc_out}/zelvan-times.1 COPYONLY)
# The changelog and the manual pages are installed compressed, as Debian's rules ask.
find_program(ZELVAN_GZIP gzip REQUIRED)
set(compressed)
foreach(name changelog.Debian zelvan.1 zelvan-times.1)
  add_custom_command(
    OUTPUT ${doc_out}/${name}.gz
    COMMAND ${ZELVAN_GZIP} -9nkf ${doc_out}/${name}
    DEPENDS ${doc_out}/${name}
    VERBATIM)
  list(APPEND compressed ${doc_out}/${name}.gz)
endforeach()
add_custom_target(zelvan_package_docs ALL DEPENDS ${compressed})
install(FILES ${doc_out}/copyright ${doc_out}/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zelvan)
install(FILES ${doc_out}/zelvan.1.gz ${doc_out}/zelvan-times.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_CONTACT ${ZELVAN_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_VENDOR "Vivivu Zuza")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# The autostart entry goes to /etc: the install runs with DESTDIR and the prefix /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZELVAN_PUBLISHER_URL})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZELVAN_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "prayer times and the athan for the cities of Libya")
# CPack puts the summary first and indents every line of this long description by one blank.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zelvan shows the five daily prayer times, sunrise and imsak for one of the
26 cities of Libya, announces every prayer with the call to prayer (athan),
reminds before and after it, shows and prints monthly and Ramadan timetables
and lives in the system tray. Its interface is Arabic, right to left.
.
The terminal companion zelvan-times prints the same times for status bars
and scripts.")
# The libraries the executables link come from dpkg-shlibdeps; the rest is what Qt loads at
# run time: the X11 platform plugin, GStreamer's MP3 decoder and audio sinks, a sound server
# speaking the PulseAudio protocol, and the Arabic fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, pulseaudio | pipewire-pulse, fonts-noto-core, fonts-hosny-amiri")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The autostart entry in /etc is a configuration file: an administrator's change survives
# an upgrade.
file(WRITE ${doc_out}/conffiles "/etc/xdg/autostart/zelvan.desktop\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${doc_out}/conffiles)
include(CPack)
