#!/usr/bin/env bash
# Installs the Debian package of Zelvan in a clean Debian 12 root and runs it there: the
# installed zelvan-times prints today's times, and the installed zelvan starts on a virtual
# screen with a tray host, shows its main window and goes to the tray. The root is made with
# mmdebstrap from Debian's mirror in a temporary folder and removed afterwards.
#
#   scripts/check-package.sh [PACKAGE.deb] [MIRROR]
#
# Needs root (or sudo) and mmdebstrap (scripts/install-deps.sh --package). Slow: it downloads
# a small Debian system; `make package` makes the package first.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
deb=${1:-$(ls -t "$here"/build/zelvan_*.deb 2>/dev/null | head -n 1 || true)}
mirror=${2:-http://deb.debian.org/debian}
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
  echo "error: no package; run 'make package' first or name the .deb" >&2
  exit 2
fi
deb=$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")
if [ "$(id -u)" -ne 0 ]; then
  exec sudo "$0" "$deb" "$mirror"
fi
command -v mmdebstrap >/dev/null || { echo "error: mmdebstrap is missing (scripts/install-deps.sh --package)" >&2; exit 2; }

work=$(mktemp -d /tmp/zelvan-check-package.XXXXXX)
trap 'rm -rf "$work"' EXIT
root="$work/root"

# What runs inside the root once the package is installed.
cat >"$work/inside.sh" <<'INSIDE'
#!/bin/bash
set -euo pipefail
export HOME=/root XDG_RUNTIME_DIR=/tmp/run DISPLAY=:5 LANG=C.UTF-8
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; }
trap cleanup EXIT

echo "== installed files"
dpkg -L zelvan | grep -E '^/usr/bin/|^/usr/share/zelvan/Data_|\.desktop$|\.metainfo\.xml$' | sort
echo "== zelvan-times today"
zelvan-times today

echo "== zelvan on a virtual screen with a tray host"
Xvfb :5 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
trayer --edge bottom --align right --widthtype request >/dev/null 2>&1 & pids+=($!)
sleep 1
zelvan >/tmp/zelvan.log 2>&1 & zelvan_pid=$!; pids+=($zelvan_pid)
# The visible windows of the program with the given role ("" for those without one: the tray
# icon that the tray host embeds).
windows_with_role() {
  local w role
  for w in $(xdotool search --onlyvisible --classname '^zelvan$' 2>/dev/null); do
    role=$(xprop -id "$w" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/.*= "\(.*\)"/\1/p')
    [ "$role" = "$1" ] && echo "$w"
  done
  return 0
}
shown=""
for _ in $(seq 100); do
  shown=$(windows_with_role TMnFrm | head -n 1)
  [ -n "$shown" ] && break
  sleep 0.2
done
[ -n "$shown" ] || { echo "FAIL: the main window did not show"; cat /tmp/zelvan.log; exit 1; }
echo "main window shown: $(xdotool getwindowname "$shown")"
hidden=""
for _ in $(seq 100); do
  if [ -z "$(windows_with_role TMnFrm)" ]; then hidden=1; break; fi
  sleep 0.2
done
[ -n "$hidden" ] || { echo "FAIL: the main window did not go to the tray"; exit 1; }
kill -0 "$zelvan_pid" || { echo "FAIL: zelvan ended"; cat /tmp/zelvan.log; exit 1; }
icon=$(windows_with_role "" | head -n 1)
[ -n "$icon" ] || { echo "FAIL: no tray icon"; exit 1; }
echo "main window went to the tray: icon $(xwininfo -id "$icon" | awk '/Width|Height/ {printf "%s ", $2}')pixels; zelvan runs on (pid $zelvan_pid)"
echo "PASS: the package installs in a clean Debian 12 and the installed program starts"
INSIDE
chmod +x "$work/inside.sh"

echo "== building a clean Debian 12 root from $mirror"
mmdebstrap --variant=apt --mode=root \
  --include=xvfb,xauth,x11-utils,xdotool,trayer \
  --customize-hook="copy-in '$deb' /tmp" \
  --customize-hook="copy-in '$work/inside.sh' /tmp" \
  --customize-hook="chroot \"\$1\" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/$(basename "$deb")" \
  --customize-hook='chroot "$1" /tmp/inside.sh' \
  bookworm "$root" "$mirror"
