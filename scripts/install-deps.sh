#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Zelvan need.
# Does nothing when they are all present; otherwise runs apt-get update once and
# installs only the missing ones, as root or through sudo.
#
#   scripts/install-deps.sh           what the build, the program and the tests need
#   scripts/install-deps.sh --tools   also the tools that remake the sounds
#                                     (tools/sounds/make-sounds.sh); never needed to build
#   scripts/install-deps.sh --package also what `make package` and scripts/check-package.sh
#                                     need: the package tools, validators and mmdebstrap
#   scripts/install-deps.sh --fuzz    also clang with libFuzzer, for `make fuzz`
set -euo pipefail

with_tools=0
with_package=0
with_fuzz=0
for arg in "$@"; do
  case "$arg" in
    --tools) with_tools=1 ;;
    --package) with_package=1 ;;
    --fuzz) with_fuzz=1 ;;
    *) echo "usage: $0 [--tools] [--package] [--fuzz]" >&2; exit 2 ;;
  esac
done

packages=(
  # build
  cmake ninja-build g++ pkg-config ccache
  # Qt 6: widgets, sound, pictures, printing, D-Bus, network
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins libqt6svg6
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # prayer-time store and the data tool
  libsqlite3-dev sqlite3 libnova-dev
  # fonts
  fonts-noto-core fonts-hosny-amiri
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev libx11-dev
  dbus xvfb xauth x11-utils xdotool imagemagick poppler-utils faketime trayer
  pulseaudio pulseaudio-utils sox
  # the screen-reader test: the AT-SPI bus and its Python client
  at-spi2-core python3-pyatspi
)
if [ "$with_tools" -eq 1 ]; then
  packages+=(espeak-ng sox lame)
fi
if [ "$with_package" -eq 1 ]; then
  packages+=(dpkg-dev desktop-file-utils appstream lintian mmdebstrap)
fi

if [ "$with_fuzz" -eq 1 ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "error: these packages are missing and this user cannot install them (not root, no sudo): ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if ! "${run[@]}" apt-get update -qq; then
  echo "error: apt-get update failed; cannot install ${missing[*]}" >&2
  exit 1
fi
if ! "${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "error: apt-get install failed for: ${missing[*]}" >&2
  exit 1
fi
