#!/usr/bin/env bash
# Time from starting the real program to its main window mapped, on a generated corpus, under Xvfb, beside
# the floor: the time a fresh process takes to read every catalogue file into memory and nothing else
# (bench/readfloor):
#   bench/window_start.sh [small|large] [runs]
# Every start is cold as a user's is: a fresh process, nothing loaded before it (the files themselves are
# in the page cache). Each run starts the floor and then the program; the medians and their ratio are
# printed. The program reads data/ beside its own file, so a copy of it goes into a temporary folder with a
# link to the corpus's data folder; its settings go to a temporary configuration folder.
set -euo pipefail
source "$(dirname "$0")/common.sh"
set_name=$(bench_set "${1:-small}")
runs=${2:-5}
root=$(corpus_root "$set_name")
app=$(app_binary)
floor=$(floor_binary)
[ -x "$app" ] || { echo "window_start.sh: no program at $app (run bench/run.sh first)" >&2; exit 2; }
[ -x "$floor" ] || { echo "window_start.sh: no floor program at $floor (run bench/run.sh first)" >&2; exit 2; }
[ -d "$root/data" ] || { echo "window_start.sh: no corpus at $root (run bench/run.sh $set_name first)" >&2; exit 2; }
need_packages xvfb xdotool

work=$(mktemp -d /tmp/rodadiva-window.XXXXXX)
trap 'rm -rf "$work"' EXIT
cp "$app" "$work/rodadiva"
ln -s "$root/data" "$work/data"
mkdir -p "$work/config"

# A virtual X server of our own; it reports the display it took, so that servers of other programs on
# the machine are left alone. It is started again should the program lose it.
xvfb=""
log=/tmp/rodadiva-window-$set_name.log
trap 'stop_x; cat "$work/xvfb.log" "$work/program.log" > "$log" 2>/dev/null; rm -rf "$work"' EXIT
stop_x() { if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; xvfb=""; fi; }
start_x() {
  local try i
  stop_x
  # A display number well away from those that test runners take first.
  for ((try = 0; try < 10; ++try)); do
    : > "$work/display"
    Xvfb ":$((300 + RANDOM % 600))" -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" \
      2>>"$work/xvfb.log" &
    xvfb=$!
    for ((i = 0; i < 100; ++i)); do
      [ -s "$work/display" ] && break
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.05
    done
    [ -s "$work/display" ] && break
    stop_x
  done
  [ -s "$work/display" ] || { echo "window_start.sh: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(head -1 "$work/display")
  for ((i = 0; i < 200; ++i)); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
}
export XDG_CONFIG_HOME=$work/config

# Starts the program and polls every 5 ms until a window of its process is viewable; prints the
# milliseconds and the program's peak memory then (kB), or nothing when the program ended first.
measure_once() {
  local start pid mapped
  start=$(date +%s%N)
  "$work/rodadiva" >>"$work/program.log" 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null || [ $(($(date +%s%N) - start)) -gt 120000000000 ]; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      return 0
    fi
    sleep 0.005
  done
  mapped=$(date +%s%N)
  # The program's peak memory so far, in kB, beside the time.
  echo "$(((mapped - start) / 1000000)) $(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null)"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# Starts the floor and prints the milliseconds from its start to every file read.
floor_once() {
  local start out
  start=$(date +%s%N)
  out=$("$floor" "$root/data")
  echo $(((${out%% *} - start) / 1000000))
}

median_of() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

start_x
times=""
floors=""
peaks=""
for ((run = 0; run < runs; ++run)); do
  floors+="$(floor_once) "
  ms=$(measure_once)
  for ((attempt = 1; attempt < 3; ++attempt)); do
    [ -z "$ms" ] || break
    start_x
    ms=$(measure_once)
  done
  [ -n "$ms" ] || { echo "window_start.sh: the window did not appear; see $log" >&2; exit 1; }
  peaks+="${ms#* } "
  times+="${ms%% *}"$'\n'
done
times=${times%$'\n'}
sorted=$(echo "$times" | sort -n)
median=$(echo "$times" | median_of)
floor_median=$(echo "$floors" | median_of)
ratio=$(awk -v a="$median" -v b="$floor_median" 'BEGIN { printf "%.2f", a / b }')
echo "Window on screen, cold ($set_name set, $(ls "$root/data" | grep -c '\.gdf$') discs): from process start to the main window mapped"
echo "  runs (ms): $(echo "$times" | tr '\n' ' ')"
echo "  median: $median ms, best: $(echo "$sorted" | head -1) ms"
corpus_bytes=$(cat "$root"/data/*.gdf | wc -c)
peak_kb=$(echo "$peaks" | median_of)
peak_ratio=$(awk -v p="$peak_kb" -v c="$corpus_bytes" 'BEGIN { printf "%.2f", p * 1024 / c }')
echo "  peak memory of the program when its window is mapped (VmHWM, median): $((peak_kb / 1024)) MiB, ${peak_ratio}x the catalogues"
echo "Floor, the same runs: a fresh process reading every catalogue file into memory (bench/readfloor)"
echo "  runs (ms): $floors"
echo "  median: $floor_median ms"
echo "Window on screen / floor: ${ratio}x (load average $(cut -d' ' -f1-3 /proc/loadavg))"
mkdir -p "$results_dir"
printf 'window_ms=%s\nfloor_ms=%s\nwindow_over_floor=%s\nwindow_peak_per_corpus=%s\n' "$median" "$floor_median" "$ratio" \
  "$peak_ratio" > "$results_dir/window-$set_name.env"
