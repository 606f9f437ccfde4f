#!/usr/bin/env bash
# Builds the release benchmark and runs everything on one generated corpus:
#   bench/run.sh [small|large]
# small: 200 discs x 500 entries x 1.5 KB (about 160 MB); large: 1000 discs (about 800 MB).
# The corpus is kept in /tmp/rodadiva-corpus-SET (or $RODADIVA_CORPUS) and made when missing.
# Prints the benchmark, the window's start-up time, the peers and the targets; the figures are kept in
# build-bench/results/.
set -euo pipefail
source "$(dirname "$0")/common.sh"
set_name=$(bench_set "${1:-small}")
root=$(corpus_root "$set_name")

build_release
ensure_corpus "$set_name"

json=$results_dir/bench-$set_name.json
"$(bench_binary)" --set="$set_name" --corpus="$root" --benchmark_out="$json" --benchmark_out_format=json \
  --benchmark_counters_tabular=false

echo
"$bench_dir/window_start.sh" "$set_name" | tee "$results_dir/window-$set_name.txt"
echo
"$bench_dir/peers.sh" "$set_name" --ours "$json" | tee "$results_dir/peers-$set_name.txt"
echo
"$bench_dir/targets.sh" "$set_name" | tee "$results_dir/targets-$set_name.txt"
