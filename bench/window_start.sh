#!/usr/bin/env bash
# Time from starting the real program to its main window mapped, on a generated corpus, under Xvfb:
#   bench/window_start.sh [small|large] [runs]
# The program reads data/ beside its own file, so a copy of it goes into a temporary folder with a link to
# the corpus's data folder; its settings go to a temporary configuration folder.
set -euo pipefail
source "$(dirname "$0")/common.sh"
set_name=$(bench_set "${1:-small}")
runs=${2:-5}
root=$(corpus_root "$set_name")
app=$(app_binary)
[ -x "$app" ] || { echo "window_start.sh: no program at $app (run bench/run.sh first)" >&2; exit 2; }
[ -d "$root/data" ] || { echo "window_start.sh: no corpus at $root (run bench/run.sh $set_name first)" >&2; exit 2; }
need_packages xvfb xauth xdotool

work=$(mktemp -d /tmp/rodadiva-window.XXXXXX)
trap 'cp "$work/program.log" /tmp/rodadiva-window-last.log 2>/dev/null; rm -rf "$work"' EXIT
cp "$app" "$work/rodadiva"
ln -s "$root/data" "$work/data"
mkdir -p "$work/config"

# Runs inside the X server: starts the program, polls every 5 ms until a window of its process is
# viewable, ends the program and prints the milliseconds.
cat > "$work/measure.sh" <<'INNER'
#!/usr/bin/env bash
set -u
work=$1 runs=$2
export XDG_CONFIG_HOME=$work/config
for ((i = 0; i < runs; ++i)); do
  start=$(date +%s%N)
  "$work/rodadiva" >>"$work/program.log" 2>&1 &
  pid=$!
  deadline=$((start + 120000000000))
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null || [ "$(date +%s%N)" -gt "$deadline" ]; then
      echo "failed"; kill "$pid" 2>/dev/null; exit 1
    fi
    sleep 0.005
  done
  mapped=$(date +%s%N)
  echo $(((mapped - start) / 1000000))
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
done
INNER
chmod +x "$work/measure.sh"

times=$(xvfb-run -a -s "-screen 0 1280x1024x24" "$work/measure.sh" "$work" "$runs")
if echo "$times" | grep -q failed; then
  echo "window_start.sh: the window did not appear" >&2
  exit 1
fi
sorted=$(echo "$times" | sort -n)
median=$(echo "$sorted" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
echo "Window on screen ($set_name set, $(ls "$root/data" | grep -c '\.gdf$') discs): from process start to the main window mapped"
echo "  runs (ms): $(echo "$times" | tr '\n' ' ')"
echo "  median: $median ms, best: $(echo "$sorted" | head -1) ms"
mkdir -p "$results_dir"
echo "window_ms=$median" > "$results_dir/window-$set_name.env"
