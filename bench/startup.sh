#!/bin/bash
# Start-up and footprint of the real program under Xvfb: the time from exec to its first mapped
# window, its resident memory and threads 5 s after exec, and its CPU use from 5 s to 10 s (the
# main screen idling). When lbreakout2 is installed (a 2D SDL game of Debian's, a yardstick only,
# never a dependency of the product) it is measured the same way in the same run, the two taking
# turns so that both see the same load.
#
#   bench/startup.sh [--runs N] [--display :N] [--game-dir DIR] [--intro]
#
# The program runs on a scratch copy of its folder with SkipMovie=1 (--intro plays the movies), a
# runtime folder of its own and a fresh Xvfb, so nothing of the user's settings is touched.
# Needs Xvfb, xev and stdbuf.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=5
display=
gameDir=$root/build/game
intro=0
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --display) display=$2; shift 2 ;;
    --game-dir) gameDir=$2; shift 2 ;;
    --intro) intro=1; shift ;;
    *) echo "usage: $0 [--runs N] [--display :N] [--game-dir DIR] [--intro]" >&2; exit 2 ;;
  esac
done
for tool in Xvfb xev stdbuf; do
  command -v $tool >/dev/null || { echo "$0: $tool is not installed" >&2; exit 1; }
done
[ -x "$gameDir/vararu" ] || { echo "$0: no $gameDir/vararu (make build first)" >&2; exit 1; }

scratch=$(mktemp -d /tmp/vararu-startup.XXXXXX)
xvfbPid=
cleanup() {
  [ -n "$xvfbPid" ] && kill "$xvfbPid" 2>/dev/null && wait "$xvfbPid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# A display number no X server holds.
if [ -z "$display" ]; then
  for n in $(seq 140 199); do
    if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then display=:$n; break; fi
  done
fi
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfbPid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
sleep 0.2
kill -0 $xvfbPid 2>/dev/null || { echo "$0: Xvfb cannot start on $display" >&2; exit 1; }

# The program's folder: its data linked, its executable and settings copied (the program finds
# its folder from its own path).
programDir=$scratch/game
mkdir -p "$programDir" "$scratch/runtime" "$scratch/home"
chmod 700 "$scratch/runtime"
for entry in "$gameDir"/*; do
  name=$(basename "$entry")
  case $name in vararu | Vararu.ini) ;; *) ln -s "$entry" "$programDir/$name" ;; esac
done
cp "$gameDir/vararu" "$programDir/vararu"
settings() {
  printf '[Settings]\nFullScreen=0\nSkipMovie=%d\n' $((1 - intro)) >"$programDir/Vararu.ini"
}

lbreakout=$(command -v lbreakout2 || true)
[ -z "$lbreakout" ] && [ -x /usr/games/lbreakout2 ] && lbreakout=/usr/games/lbreakout2

now_us() { local t=${EPOCHREALTIME/./}; echo "${t}"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
sleep_until() {
  local wait_us=$(($1 - $(now_us)))
  [ $wait_us -gt 0 ] && sleep "$(printf '%d.%06d' $((wait_us / 1000000)) $((wait_us % 1000000)))"
  return 0
}

# One run: prints "map_ms rss_kib threads cpu_percent thread-names".
measure() {
  local dir=$1
  shift
  local events=$scratch/events
  rm -f "$events"
  mkfifo "$events"
  # Top-level windows are children of the root: their maps come as substructure events.
  stdbuf -oL xev -display "$display" -root -event substructure >"$events" &
  local xevPid=$!
  exec 3<"$events"
  sleep 0.3
  local start
  start=$(now_us)
  (cd "$dir" && DISPLAY=$display XDG_RUNTIME_DIR=$scratch/runtime HOME=$scratch/home \
    exec "$@" >/dev/null 2>&1) &
  local pid=$!
  local mapped=
  local line
  while read -r -t 10 line <&3; do
    case $line in MapNotify*) mapped=$(now_us); break ;; esac
  done
  kill $xevPid 2>/dev/null
  wait $xevPid 2>/dev/null || true
  exec 3<&-
  local mapMs=timeout
  [ -n "$mapped" ] && mapMs=$(awk -v a="$start" -v b="$mapped" 'BEGIN{printf "%.1f", (b - a) / 1000}')
  sleep_until $((start + 5000000))
  if ! kill -0 $pid 2>/dev/null; then
    echo "$mapMs 0 0 0 (ended-before-5-s)"
    return
  fi
  local rss threads names ticks5 ticks10
  rss=$(awk '/^VmRSS/{print $2}' /proc/$pid/status)
  threads=$(awk '/^Threads/{print $2}' /proc/$pid/status)
  names=$(cat /proc/$pid/task/*/comm | sort | uniq -c | awk '{printf "%s%s x%d", sep, $2, $1; sep=", "}')
  ticks5=$(cpu_ticks $pid)
  sleep_until $((start + 10000000))
  ticks10=$(cpu_ticks $pid)
  kill $pid 2>/dev/null
  wait $pid 2>/dev/null || true
  local hz
  hz=$(getconf CLK_TCK)
  local cpu
  cpu=$(awk -v t=$((ticks10 - ticks5)) -v hz="$hz" 'BEGIN{printf "%.1f", 100 * t / hz / 5}')
  echo "$mapMs $rss $threads $cpu $names"
}

declare -A results
programs=(vararu)
[ -n "$lbreakout" ] && programs+=(lbreakout2)
echo "runs: $runs, display $display, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
[ -z "$lbreakout" ] && echo "lbreakout2 is not installed: the program is measured alone"
# A first run of each fills the page cache; it is not counted.
for round in $(seq 0 "$runs"); do
  for program in "${programs[@]}"; do
    if [ "$program" = vararu ]; then
      settings
      line=$(measure "$programDir" ./vararu)
    else
      line=$(measure "$scratch/home" "$lbreakout")
    fi
    [ "$round" -eq 0 ] && continue
    read -r mapMs rss threads cpu names <<<"$line"
    printf '%-10s run %d: mapped %s ms, RSS %s KiB, %s threads, CPU %s%%\n' "$program" "$round" \
      "$mapMs" "$rss" "$threads" "$cpu"
    results[$program]+="$mapMs $rss $threads $cpu"$'\n'
    results[$program-threads]=$names
  done
done

echo
printf '%-10s %22s %18s %8s %14s\n' program "mapped ms (median)" "RSS MiB (median)" threads \
  "CPU % 5-10 s"
for program in "${programs[@]}"; do
  printf '%s' "${results[$program]}" | awk -v name="$program" '
    { map[NR] = $1; rss[NR] = $2; thr[NR] = $3; cpu[NR] = $4 }
    function median(a, n,   i, j, t) {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    END {
      n = NR
      for (i = 1; i <= n; i++) rssMiB[i] = rss[i] / 1024
      printf "%-10s %22.1f %18.1f %8d %14.1f\n", name, median(map, n), median(rssMiB, n),
        median(thr, n), median(cpu, n)
    }'
done
echo
for program in "${programs[@]}"; do echo "$program threads: ${results[$program-threads]}"; done
