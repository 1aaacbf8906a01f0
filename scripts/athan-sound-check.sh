#!/usr/bin/env bash
# Runs the built program on a virtual screen a few seconds before a prayer time, with a
# PulseAudio null sink as its sound card, and checks that the athan window appears and that
# the athan really comes out of the sink.
#
#   scripts/athan-sound-check.sh [BUILD_DIR] [START_TIME] [DISPLAY_NUMBER]
#
# START_TIME is handed to faketime; the default is ten seconds before the noon athan of the
# first-start city (Benghazi) on 13 December 2026. The screenshot and the recording are left
# in the working folder the script prints.
set -euo pipefail

build=$(realpath "${1:-build}")
start=${2:-"2026-12-13 12:35:50"}
display=:${3:-95}
seconds=30

for tool in Xvfb pulseaudio parecord faketime sox import xwininfo; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/install-deps.sh)"; exit 2; }
done
[ -x "$build/bin/zelvan" ] || { echo "no program at $build/bin/zelvan: make build first"; exit 2; }

work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
pids=()
# Stops what the script started, the last started first.
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data" HOME="$work" DISPLAY="$display"
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
pids+=($!)
pulseaudio -n --daemonize=no --exit-idle-time=-1 \
  --load="module-null-sink sink_name=nullsink" --load=module-native-protocol-unix \
  >"$work/pulseaudio.log" 2>&1 &
pids+=($!)
sleep 2

parecord -d nullsink.monitor --file-format=wav "$work/sound.wav" &
pids+=($!)
# Only the wall clock is shifted: the sound system keeps its own steady clock.
(cd "$build/bin" && exec env DONT_FAKE_MONOTONIC=1 faketime "$start" ./zelvan) \
  >"$work/zelvan.log" 2>&1 &
program=$!
pids+=($program)

sleep 16
import -window root "$work/athan.png"
window=no
xwininfo -root -tree | grep -q ' 381x320+' && window=yes
sleep $((seconds - 16))

# faketime runs the program as its child.
kill $(pgrep -P "$program") 2>/dev/null || true
cleanup
wait 2>/dev/null || true
pids=()

# Loudness of the second half of the recording, when the athan plays.
rms=$(sox "$work/sound.wav" -n trim 12 10 stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
echo "working folder: $work"
echo "athan window:   $window"
echo "sound RMS:      ${rms:-none}"
if [ "$window" = yes ] && awk -v r="${rms:-0}" 'BEGIN { exit !(r > 0.01) }'; then
  echo "the athan was shown and heard"
else
  echo "the athan was not shown or not heard"
  exit 1
fi
