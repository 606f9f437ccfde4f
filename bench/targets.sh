#!/usr/bin/env bash
# The speed targets against the latest figures of one set (bench/run.sh writes them):
#   bench/targets.sh [small|large]
# GB and MB are 10^9 and 10^6 bytes.
set -euo pipefail
source "$(dirname "$0")/common.sh"
set_name=$(bench_set "${1:-small}")
json=$results_dir/bench-$set_name.json
peers=$results_dir/peers-$set_name.env
[ -f "$json" ] && [ -f "$peers" ] || { echo "targets.sh: run bench/run.sh $set_name first" >&2; exit 2; }
# shellcheck disable=SC1090
source "$peers"

field() { jq -r --arg n "$1" --arg f "$2" '.benchmarks[] | select(.name == $n or .name == $n + "/real_time") | .[$f]' "$json"; }
ms() { jq -r --arg n "$1" '.benchmarks[] | select(.name == $n or .name == $n + "/real_time") | .real_time * (if .time_unit == "ms" then 1 elif .time_unit == "us" then 0.001 else 1e-6 end)' "$json"; }

# check LABEL VALUE OP LIMIT UNIT
check() {
  local verdict
  verdict=$(awk -v v="$2" -v l="$4" -v op="$3" 'BEGIN { ok = (op == "<=") ? (v <= l) : (v >= l); print ok ? "met" : "MISSED" }')
  printf '  %-58s %10s %-6s  target %s %s  %s\n' "$1" "$(printf '%.3g' "$2")" "$5" "$3" "$4" "$verdict"
}

echo "Targets, $set_name set ($(jq -r '.context.corpus_bytes' "$json") catalogue bytes, $(field Tree/all_discs entries | cut -d. -f1) entries)"
if [ -f "$results_dir/window-$set_name.env" ]; then
  # shellcheck disable=SC1090
  source "$results_dir/window-$set_name.env"
  check "window on screen, cold, times the floor ($window_ms / $floor_ms ms)" "$window_over_floor" "<=" 1.3 "x"
fi
cold=Load/cold_fresh_process/iterations:1
check "cold loading in a fresh process, times the floor ($(printf '%.0f / %.0f' "$(field $cold cold_load_ms)" "$(field $cold floor_ms)") ms)" "$(field $cold cold_over_floor)" "<=" 1.3 "x"
check "peak memory of the cold load, times the corpus" "$(field $cold peak_per_corpus)" "<=" 1.3 "x"
check "warm loading, GB/s" "$(awk -v b="$(field Load/all_catalogues bytes_per_second)" 'BEGIN{print b/1e9}')" ">=" 1 "GB/s"
check "warm loading, times the time of cat" "$load_over_cat" "<=" 4 "x"
check "peak memory of loading, times the corpus" "$(field Load/peak_memory/iterations:1 peak_per_corpus)" "<=" 1.3 "x"
for which in frequent rare; do
  off=Search/titles_and_articles/case_off/$which
  on=Search/titles_and_articles/case_on/$which
  check "search titles+articles, case off, $which, GB/s" "$(awk -v b="$(field "$off" bytes_per_second)" 'BEGIN{print b/1e9}')" ">=" 2 "GB/s"
  v=over_grep_${which}_case_off; check "  speed over grep -i (cp1251 locale), $which" "${!v}" ">=" 1 "x"
  v=over_rg_${which}_case_off; check "  speed over rg -i -j1, $which" "${!v}" ">=" 8 "x"
  check "search with match case on, speed over case off, $which" "$(awk -v a="$(ms "$off")" -v b="$(ms "$on")" 'BEGIN{print a/b}')" ">=" 2 "x"
done
for mode in case_off case_on; do
  check "titles only, $mode, frequent, microseconds per entry" "$(awk -v t="$(field "Search/titles_only/$mode/frequent" time_per_entry)" 'BEGIN{print t*1e6}')" "<=" 0.2 "us"
done
check "all-discs tree (merge + build), ms" "$(ms Tree/all_discs)" "<=" 300 "ms"
check "results tree of $(field Tree/results_frequent_tree_only hits | cut -d. -f1) hits (tree), ms" "$(ms Tree/results_frequent_tree_only)" "<=" 50 "ms"
echo "  (the search that finds them and the tree together: $(printf '%.1f' "$(ms Tree/results_frequent_search_and_tree)") ms)"
check "largest article ($(printf '%.0f' "$(field Article/render_largest article_KB)") KB): render + pane + paint, ms" "$(ms Article/select_largest_render_show_paint)" "<=" 30 "ms"
echo "  (renderArticle alone: $(printf '%.1f' "$(ms Article/render_largest)") ms; showArticle alone: $(printf '%.1f' "$(ms Article/show_largest_in_pane)") ms)"
