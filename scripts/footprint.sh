#!/usr/bin/env bash
# The whole program's footprint against two floors, measured side by side in one run on a
# virtual screen with a tray host and a PulseAudio null sink:
#   bare    a bare Qt window with a tray icon and a media player (bench/bare/bare_window)
#   arabic  the same with one label of Arabic text (fonts and shaping loaded)
#   first   the program started from a fresh per-user folder
#   second  the program started again from a folder a first start left (the previous round's)
# For each start: the milliseconds from the start to the main window mapped; the resident
# memory (RSS) at EARLY seconds after the start; then, the window hidden in the tray (the
# program goes there by itself about six seconds after its start, and the bare windows are
# told to do the same), from SETTLE seconds later until LATE seconds after the start, the
# wake-ups per second (voluntary context switches of every thread, sampled from
# /proc/PID/task every few seconds, so a thread that ends keeps the counts it had) and the
# processor share; and the RSS at LATE seconds, hidden. In every round the subjects start one
# at a time, in turn, each once the one before has mapped its window, and then sit hidden
# side by side, so a busy spell of a shared machine falls on all of them and a round takes
# little more than LATE seconds. Medians and the program's ratios against both floors are
# printed at the end.
#
#   scripts/footprint.sh [--build DIR] [--runs N] [--early S] [--late S] [--display N]
#
# Defaults: build, 13 runs, RSS at 10 s and 70 s, the first free display from :97 on.
set -euo pipefail

build=build runs=13 early=10 late=70 display_number=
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
# Seconds between one subject's window mapped and the next subject's start.
start_gap=2
# When the bare windows hide themselves, about when the program goes to the tray.
hide_after_ms=6000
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
cleanup() {
  local f
  for f in "$work"/pid-*; do [ -e "$f" ] && kill "$(cat "$f")" 2>/dev/null || true; done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "$display_number" ]; then
  display_number=97
  while [ -e "/tmp/.X11-unix/X$display_number" ] || [ -e "/tmp/.X$display_number-lock" ]; do
    display_number=$((display_number + 1))
  done
fi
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
# "TID WAKEUPS CPU_NS" for every thread: its voluntary context switches (one per wake-up from a
# sleep) and the nanoseconds it has run (schedstat: finer than the 10 ms ticks of /proc/PID/stat).
thread_stats() {
  local task w c
  for task in /proc/"$1"/task/*; do
    w=$(awk '/^voluntary_ctxt_switches:/ { print $2 }' "$task/status" 2>/dev/null) || true
    c=$(cut -d' ' -f1 "$task/schedstat" 2>/dev/null) || true
    [ -n "$w" ] && [ -n "$c" ] && echo "${task##*/} $w $c"
  done
  return 0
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

# measure NAME ROLE DIRECTORY COMMAND...: one start, one line in $work/results. Run in the
# background: it touches $work/mapped-NAME once the start is over (mapped or failed), so that
# the next subject starts only then.
measure() {
  local name=$1 role=$2 dir=$3
  shift 3
  local started line pid mapped_ms rss_early rss_late t0 t1 hidden
  started=$(now)
  line=$(cd "$dir" && timeout 60 "$map_wait" "$role" "$@" 2>/dev/null) || {
    echo "  $name: no window with role $role was mapped"
    touch "$work/mapped-$name"
    return 0
  }
  read -r pid mapped_ms <<<"$line"
  echo "$pid" >"$work/pid-$name"
  touch "$work/mapped-$name"
  sleep_until "$(awk -v s="$started" -v e="$early" 'BEGIN { printf "%.3f", s + e }')"
  rss_early=$(rss_kib "$pid")
  # The program goes to the tray by itself a few seconds after its start, and the bare
  # windows are told to do the same (--hide-after).
  sleep "$settle"
  hidden=yes
  [ -n "$(visible_window "$pid" "$role")" ] && hidden=no

  # Wake-ups and processor time between consecutive samples, per thread; a new thread counts
  # from nothing, and a thread that ends keeps what it had at the last sample.
  local previous current wakeups=0 cpu_ns=0 step
  previous=$(thread_stats "$pid")
  t0=$(now)
  local end
  end=$(awk -v s="$started" -v l="$late" 'BEGIN { printf "%.3f", s + l }')
  while awk -v e="$end" -v n="$(now)" -v p="$sample_every" 'BEGIN { exit !(n + p <= e) }'; do
    sleep "$sample_every"
    current=$(thread_stats "$pid")
    step=$(awk 'NR == FNR { w[$1] = $2; c[$1] = $3; next }
      { dw = $2 - w[$1]; dc = $3 - c[$1]; if (dw > 0) sw += dw; if (dc > 0) sc += dc }
      END { printf "%d %d\n", sw, sc }' <(echo "$previous") <(echo "$current"))
    wakeups=$((wakeups + ${step% *}))
    cpu_ns=$((cpu_ns + ${step#* }))
    previous=$current
  done
  t1=$(now)
  sleep_until "$end"
  rss_late=$(rss_kib "$pid")

  kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  rm -f "$work/pid-$name"

  awk -v n="$name" -v m="$mapped_ms" -v re="$rss_early" -v rl="$rss_late" -v w="$wakeups" \
    -v c="$cpu_ns" -v t0="$t0" -v t1="$t1" -v h="$hidden" 'BEGIN {
      span = t1 - t0
      printf "%s %.1f %.1f %.1f %.2f %.4f %s\n", n, m, re / 1024, rl / 1024, w / span,
        100 * c / 1e9 / span, h
    }' | tee -a "$work/results" | sed 's/^/  /'
}

# start NAME ROLE DIRECTORY COMMAND...: starts measure in the background and waits until its
# window is mapped, then a little longer, so that only one start runs at a time.
start() {
  local name=$1
  rm -f "$work/mapped-$name" "$work/pid-$name"
  measure "$@" &
  round_jobs+=($!)
  for _ in $(seq 700); do [ -e "$work/mapped-$name" ] && break; sleep 0.1; done
  sleep "$start_gap"
}

# A program start whose per-user folder the next round's "second" start begins from, made by a
# start that was ended like the measured ones.
prepare_second_folder() { # FOLDER
  mkdir -p "$1"
  (cd "$program_dir" && XDG_DATA_HOME=$1 XDG_CONFIG_HOME=$1/config timeout 60 "$map_wait" TMnFrm ./zelvan 2>/dev/null) >"$work/prepare" || true
  local pid
  pid=$(cut -d' ' -f1 "$work/prepare")
  sleep 8
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  sleep 1
}

echo "machine: $(nproc) cores, $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "runs: $runs; RSS at ${early} s and ${late} s; hidden from $((early + settle)) s"
echo "  subject map_ms rss_early_MiB rss_late_MiB wakeups_per_s cpu_percent hidden"
prepare_second_folder "$work/user-0"
for round in $(seq "$runs"); do
  echo "round $round"
  fresh=$work/user-$round
  previous=$work/user-$((round - 1))
  mkdir -p "$fresh"
  cp -a "$previous" "$work/second-$round"
  round_jobs=()
  # Each start runs alone; the subjects then sit hidden side by side until LATE, each
  # measured by its own clock.
  start bare bareWindow "$build/bench/bare" "$bare" --hide-after "$hide_after_ms"
  start arabic bareWindow "$build/bench/bare" "$bare" --arabic --hide-after "$hide_after_ms"
  XDG_DATA_HOME=$fresh XDG_CONFIG_HOME=$fresh/config start first TMnFrm "$program_dir" ./zelvan
  XDG_DATA_HOME=$work/second-$round XDG_CONFIG_HOME=$work/second-$round/config \
    start second TMnFrm "$program_dir" ./zelvan
  wait "${round_jobs[@]}"
  rm -rf "$work/second-$round"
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
      printf "  %-7s %9.0f %14.1f %13.1f %14.2f %12.4f\n", s, m[s, 2], m[s, 3], m[s, 4], m[s, 5], m[s, 6]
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
