#!/usr/bin/env bash
# The long soak, outside CI: scripts/soak.sh [ACTIONS, default 30000] [ACTIONS BETWEEN SAMPLES, default 500]
# Builds tests/robustness/LongSoak.cpp (build/test/tests/robustness/long_soak) and runs it offscreen:
# the soak's random user actions on the main window, on the sample data plus hostile files (article lines
# of 1 and 10 MB with and without blanks, an article of 20 MB, a level name and a game name of 1 MB, a
# disc of 200,000 entries, 100,000 entries under one parent, names of 100 KB each, 20,000 names with a
# '%' under one parent, italic tags nested a million deep) written into a temporary data folder. Memory (VmRSS, VmHWM, heap in use) and the slowest action are sampled into
# build/test/soak/long-soak-<time>.csv; the start and the end of the curve are printed.
# RODADIVA_SOAK_HOSTILE=0 leaves the hostile files out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
actions=${1:-30000}
every=${2:-500}

"$root/scripts/setup.sh"
build="$root/build/test"
(cd "$root" && cmake --preset test >/dev/null && cmake --build --preset test --target long_soak -j"$(nproc)")

mkdir -p "$build/soak"
csv="$build/soak/long-soak-$(date -u +%Y%m%dT%H%M%SZ).csv"
echo "Long soak: $actions actions, a sample every $every, into $csv"
status=0
QT_QPA_PLATFORM=offscreen RODADIVA_SOAK_ACTIONS="$actions" RODADIVA_SOAK_SAMPLE="$every" RODADIVA_SOAK_CSV="$csv" \
    "$build/tests/robustness/long_soak" || status=$?

if [ -s "$csv" ]; then
  echo "The curve (action, seconds, VmRSS kB, VmHWM kB, heap in use kB, slowest action ms and its kind):"
  if [ "$(wc -l < "$csv")" -le 7 ]; then
    tail -n +2 "$csv"
  else
    sed -n '2,4p' "$csv"
    echo "..."
    tail -n 3 "$csv"
  fi
fi
exit "$status"
