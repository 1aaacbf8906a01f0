# write_if_changed(FILE TEXT): writes a generated source only when its text changed, so that an
# unchanged table does not make everything that includes it build again; an unchanged file is
# only touched, so the build step that made it counts as done.
function(write_if_changed file text)
  if(EXISTS "${file}")
    file(READ "${file}" old)
  else()
    set(old "")
  endif()
  if(NOT old STREQUAL text)
    file(WRITE "${file}" "${text}")
  else()
    file(TOUCH_NOCREATE "${file}")
  endif()
endfunction()
