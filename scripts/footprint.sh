#!/usr/bin/env bash
# The whole program's footprint against two floors, measured side by side in one run on a
# virtual screen with a tray host and a PulseAudio null sink:
#   bare    a bare Qt window with a tray icon and a media player (bench/bare/bare_window)
#   arabic  the same with one label of Arabic text (fonts and shaping loaded)
#   first   the program started from a fresh per-user folder
#   second  the program started again from the folder the first start left
# For each start: the milliseconds from the start to the main window mapped; the resident
# memory (RSS) at EARLY seconds after the start; then the window is hidden in the tray (a click
# on "خروج", or in the bare window) and, from SETTLE seconds later until LATE seconds after the
# start, the wake-ups per second (voluntary context switches of every thread, sampled from
# /proc/PID/task every few seconds, so a thread that ends keeps the counts it had) and the
# processor share; and the RSS at LATE seconds, hidden. The subjects take turns in every
# round, so a busy spell of a shared machine falls on all of them. Medians and the program's
# ratios against both floors are printed at the end.
#
#   scripts/footprint.sh [--build DIR] [--runs N] [--early S] [--late S] [--display N]
#
# Defaults: build, 13 runs, RSS at 10 s and 70 s, display :97.
set -euo pipefail

build=build runs=13 early=10 late=70 display_number=97
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --early) early=$2; shift 2 ;;
    --late) late=$2; shift 2 ;;
    --display) display_number=$2; shift 2 ;;
    *) sed -n '2,20p' "$0"; exit 2 ;;
  esac
done
settle=5
sample_every=3
[ "$late" -ge $((early + settle + sample_every)) ] || { echo "--late must be at least --early + $((settle + sample_every))"; exit 2; }

build=$(realpath "$build")
program_dir=$build/bin
bare=$build/bench/bare/bare_window
map_wait=$build/bench/bare/map_wait
for tool in Xvfb trayer pulseaudio xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/install-deps.sh)"; exit 2; }
done
for file in "$program_dir/zelvan" "$bare" "$map_wait"; do
  [ -x "$file" ] || { echo "missing: $file (make build first)"; exit 2; }
done

work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
pids=()
subject_pid=""
cleanup() {
  [ -n "$subject_pid" ] && kill "$subject_pid" 2>/dev/null || true
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" DISPLAY=":$display_number"
mkdir -p "$HOME"
Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
xdpyinfo >/dev/null 2>&1 || { echo "the virtual screen $DISPLAY did not start"; exit 1; }
trayer --edge bottom --align right --widthtype request >/dev/null 2>&1 &
pids+=($!)
# Without module-suspend-on-idle: an open stream keeps the sink awake, the harder case.
pulseaudio -n --daemonize=no --exit-idle-time=-1 \
  --load="module-null-sink sink_name=nullsink" --load=module-native-protocol-unix \
  >"$work/pulseaudio.log" 2>&1 &
pids+=($!)
sleep 2

now() { date +%s.%N; }
sleep_until() { # SECONDS_SINCE_EPOCH
  local left
  left=$(awk -v t="$1" -v n="$(now)" 'BEGIN { d = t - n; print (d > 0 ? d : 0) }')
  sleep "$left"
}
rss_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
# Processor ticks (user + system) of the whole process.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# "TID COUNT" for every thread: its voluntary context switches, one per wake-up from a sleep.
thread_wakeups() {
  local task
  for task in /proc/"$1"/task/*; do
    awk -v t="${task##*/}" '/^voluntary_ctxt_switches:/ { print t, $2 }' "$task/status" 2>/dev/null || true
  done
}

# The first visible window of the process with the role, if any.
visible_window() { # PID ROLE
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true); do
    if xprop -id "$w" WM_WINDOW_ROLE 2>/dev/null | grep -q "\"$2\""; then
      echo "$w"
      return 0
    fi
  done
  return 0
}

# measure NAME ROLE DIRECTORY COMMAND...: one start, one line in $work/results.
measure() {
  local name=$1 role=$2 dir=$3
  shift 3
  local started line pid mapped_ms rss_early rss_late window ticks0 ticks1 t0 t1 hidden
  started=$(now)
  line=$(cd "$dir" && timeout 60 "$map_wait" "$role" "$@" 2>/dev/null) || {
    echo "  $name: no window with role $role was mapped"
    return 0
  }
  read -r pid mapped_ms <<<"$line"
  subject_pid=$pid
  sleep_until "$(awk -v s="$started" -v e="$early" 'BEGIN { printf "%.3f", s + e }')"
  rss_early=$(rss_kib "$pid")

  window=$(visible_window "$pid" "$role")
  # "خروج" on the program's main window; anywhere in the bare window.
  [ -n "$window" ] && { xdotool mousemove --window "$window" 576 444 click 1 || echo "  $name: the click did not reach the window"; }
  sleep "$settle"
  hidden=yes
  [ -n "$(visible_window "$pid" "$role")" ] && hidden=no

  # Wake-ups between consecutive samples, per thread; a new thread counts from nothing.
  local previous current total=0
  previous=$(thread_wakeups "$pid")
  ticks0=$(cpu_ticks "$pid")
  t0=$(now)
  local end
  end=$(awk -v s="$started" -v l="$late" 'BEGIN { printf "%.3f", s + l }')
  while awk -v e="$end" -v n="$(now)" -v p="$sample_every" 'BEGIN { exit !(n + p <= e) }'; do
    sleep "$sample_every"
    current=$(thread_wakeups "$pid")
    total=$((total + $(awk 'NR == FNR { before[$1] = $2; next } { d = $2 - before[$1]; if (d > 0) s += d } END { print s + 0 }' \
      <(echo "$previous") <(echo "$current"))))
    previous=$current
  done
  ticks1=$(cpu_ticks "$pid")
  t1=$(now)
  sleep_until "$end"
  rss_late=$(rss_kib "$pid")

  kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  subject_pid=""

  local hz
  hz=$(getconf CLK_TCK)
  awk -v n="$name" -v m="$mapped_ms" -v re="$rss_early" -v rl="$rss_late" -v w="$total" \
    -v c0="$ticks0" -v c1="$ticks1" -v t0="$t0" -v t1="$t1" -v hz="$hz" -v h="$hidden" 'BEGIN {
      span = t1 - t0
      printf "%s %.1f %.1f %.1f %.2f %.3f %s\n", n, m, re / 1024, rl / 1024, w / span,
        100 * (c1 - c0) / hz / span, h
    }' | tee -a "$work/results" | sed 's/^/  /'
}

echo "machine: $(nproc) cores, $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "runs: $runs; RSS at ${early} s and ${late} s; hidden from $((early + settle)) s"
echo "  subject map_ms rss_early_MiB rss_late_MiB wakeups_per_s cpu_percent hidden"
for round in $(seq "$runs"); do
  echo "round $round"
  fresh=$work/user-$round
  mkdir -p "$fresh"
  measure bare bareWindow "$build/bench/bare" "$bare"
  measure arabic bareWindow "$build/bench/bare" "$bare" --arabic
  XDG_DATA_HOME=$fresh XDG_CONFIG_HOME=$fresh/config measure first TMnFrm "$program_dir" ./zelvan
  XDG_DATA_HOME=$fresh XDG_CONFIG_HOME=$fresh/config measure second TMnFrm "$program_dir" ./zelvan
done

echo
echo "medians over $runs runs (load now $(cut -d' ' -f1-3 /proc/loadavg)):"
awk '
  function median(list,   n, a, i, j, t) {
    n = split(list, a, " ")
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { for (f = 2; f <= 6; f++) v[$1, f] = v[$1, f] " " $f; seen[$1] = 1 }
  END {
    split("bare arabic first second", order, " ")
    printf "  %-7s %9s %14s %13s %14s %12s\n", "", "mapped ms", "RSS early MiB", "RSS late MiB", "wake-ups/s", "processor %"
    for (i = 1; i <= 4; i++) {
      s = order[i]
      if (!(s in seen)) continue
      for (f = 2; f <= 6; f++) m[s, f] = median(v[s, f])
      printf "  %-7s %9.0f %14.1f %13.1f %14.2f %12.3f\n", s, m[s, 2], m[s, 3], m[s, 4], m[s, 5], m[s, 6]
    }
    print ""
    print "ratios (targets against arabic: mapped <= 1.25, RSS <= 1.15; wake-ups <= 1.1/s, processor < 0.05 %):"
    for (i = 3; i <= 4; i++) {
      s = order[i]
      if (!(s in seen)) continue
      for (j = 1; j <= 2; j++) {
        b = order[j]
        if (!(b in seen) || m[b, 2] == 0 || m[b, 3] == 0 || m[b, 4] == 0) continue
        printf "  %-6s / %-6s  mapped %.2f  RSS early %.2f  RSS late %.2f\n", s, b, m[s, 2] / m[b, 2], m[s, 3] / m[b, 3], m[s, 4] / m[b, 4]
      }
    }
  }' "$work/results"
