#!/usr/bin/env bash
# The same corpus through the peers, in the same run as our own figures, with the ratios:
#   bench/peers.sh [small|large] [--ours BENCH.json]
# - a plain read of every catalogue (cat to /dev/null) against our loading;
# - grep -rciF in a Windows-1251 locale and ripgrep -j1 against our search of titles and articles, match
#   case off (and grep -rcF / rg without -i against match case on), for a frequent and a rare phrase.
# Without --ours it builds the benchmark and runs our load and search measurements itself.
# Every peer is timed 5 times on warm files; the median is reported.
set -euo pipefail
source "$(dirname "$0")/common.sh"
set_name=$(bench_set "${1:-small}")
shift || true
ours=""
if [ "${1:-}" = "--ours" ]; then ours=$2; fi
root=$(corpus_root "$set_name")
data=$root/data
runs=5

need_packages ripgrep grep coreutils locales jq
if [ -z "$ours" ]; then
  build_release
  ensure_corpus "$set_name"
  ours=$results_dir/bench-$set_name-ours.json
  "$(bench_binary)" --set="$set_name" --corpus="$root" \
    --benchmark_filter='^(Load/all_catalogues.*|Search/titles_and_articles/.*)$' \
    --benchmark_out="$ours" --benchmark_out_format=json >/dev/null
fi
[ -d "$data" ] || { echo "peers.sh: no corpus at $root" >&2; exit 2; }

# A Windows-1251 locale for grep: the system's, or one built into a temporary folder.
locale_name=ru_RU.CP1251
tmp=$(mktemp -d /tmp/rodadiva-peers.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
if ! locale -a 2>/dev/null | grep -qix 'ru_RU\.cp1251'; then
  mkdir -p "$tmp/locales"
  localedef -i ru_RU -f CP1251 "$tmp/locales/$locale_name" >/dev/null 2>&1 || true
  [ -d "$tmp/locales/$locale_name" ] || { echo "peers.sh: localedef could not build $locale_name" >&2; exit 1; }
  export LOCPATH=$tmp/locales
fi
# The locale must fold Cyrillic: "Д" (C4) is found by "д" (E4).
if [ "$(printf '\xc4\n' | LC_ALL=$locale_name grep -ci "$(printf '\xe4')")" != 1 ]; then
  echo "peers.sh: grep does not fold Cyrillic letters in $locale_name" >&2
  exit 1
fi

frequent_utf8="дополнение"
rare_utf8="сокровища атлантиды"
frequent_cp=$(printf '%s' "$frequent_utf8" | iconv -f UTF-8 -t CP1251)
rare_cp=$(printf '%s' "$rare_utf8" | iconv -f UTF-8 -t CP1251)
files=("$data"/*.gdf)
bytes=$(cat "${files[@]}" | wc -c)
mb() { awk -v b="$bytes" 'BEGIN { printf "%.0f", b / 1e6 }'; }

# Median wall time of a command in milliseconds; the first, untimed run warms up. The output goes to a
# file: grep stops at its first match when it sees its output is /dev/null.
time_ms() {
  local t=() i start end out=/dev/null
  if [ "$1" = "--to-file" ]; then out=$tmp/out; shift; fi
  "$@" >"$out" 2>&1 || true
  for ((i = 0; i < runs; ++i)); do
    start=$(date +%s%N)
    "$@" >"$out" 2>&1 || true
    end=$(date +%s%N)
    t+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${t[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)] / 1000}'
}
# Lines that hold the phrase, summed over the files (grep -c and rg -c count lines).
count_lines() { "$@" 2>/dev/null | awk -F: '{s += $NF} END {print s + 0}'; }

grep_i() { LC_ALL=$locale_name grep -rciF --include='*.gdf' -- "$1" "$data"; }
grep_c() { LC_ALL=$locale_name grep -rcF --include='*.gdf' -- "$1" "$data"; }
rg_i() { rg -c -F -i --encoding windows-1251 -j1 -g '*.gdf' -- "$1" "$data"; }
rg_c() { rg -c -F --encoding windows-1251 -j1 -g '*.gdf' -- "$1" "$data"; }

ours_ms() { jq -r --arg n "$1" '.benchmarks[] | select(.name == $n or .name == $n + "/real_time") | .real_time * (if .time_unit == "ms" then 1 elif .time_unit == "us" then 0.001 else 1e-6 end)' "$ours"; }
ours_hits() { jq -r --arg n "$1" '.benchmarks[] | select(.name == $n or .name == $n + "/real_time") | .hits' "$ours"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
rate() { awk -v b="$bytes" -v t="$1" 'BEGIN { printf "%.0f MB/s", b / 1e6 / (t / 1000) }'; }

env_file=$results_dir/peers-$set_name.env
mkdir -p "$results_dir"
: > "$env_file"
record() { echo "$1=$2" >> "$env_file"; }

echo "Peers on the $set_name set: ${#files[@]} catalogues, $(mb) MB ($bytes bytes); median of $runs warm runs"
echo "grep $(grep --version | sed -n 1p | awk '{print $NF}') in $locale_name, $(rg --version 2>/dev/null | sed -n 1p)"
echo

cat_ms=$(time_ms cat "${files[@]}")
load_ms=$(ours_ms Load/all_catalogues)
printf '%-44s %9s ms  %s\n' "cat of every catalogue to /dev/null" "$cat_ms" "$(rate "$cat_ms")"
printf '%-44s %9.1f ms  %s   = %sx the time of cat\n' "ours: listing + LoadCatalogues" "$load_ms" "$(rate "$load_ms")" "$(ratio "$load_ms" "$cat_ms")"
record cat_ms "$cat_ms"
record load_over_cat "$(ratio "$load_ms" "$cat_ms")"
echo

for which in frequent rare; do
  if [ $which = frequent ]; then cp=$frequent_cp; utf8=$frequent_utf8; else cp=$rare_cp; utf8=$rare_utf8; fi
  for case_mode in off on; do
    if [ $case_mode = off ]; then g=grep_i; r=rg_i; i=" -i"; else g=grep_c; r=rg_c; i=""; fi
    name=Search/titles_and_articles/case_${case_mode}/$which
    ms=$(ours_ms "$name")
    grep_ms=$(time_ms --to-file $g "$cp")
    rg_ms=$(time_ms --to-file $r "$utf8")
    echo "\"$utf8\", match case $case_mode:"
    printf '  %-42s %9.1f ms  %s  (%s entries)\n' "ours: FindInCatalogues, titles and articles" "$ms" "$(rate "$ms")" "$(ours_hits "$name")"
    printf '  %-42s %9s ms  %s  (%s lines)   ours is %sx faster\n' "grep -rc${i# -}F" "$grep_ms" "$(rate "$grep_ms")" \
      "$(count_lines $g "$cp")" "$(ratio "$grep_ms" "$ms")"
    printf '  %-42s %9s ms  %s  (%s lines)   ours is %sx faster\n' "rg -c -F$i --encoding windows-1251 -j1" \
      "$rg_ms" "$(rate "$rg_ms")" "$(count_lines $r "$utf8")" "$(ratio "$rg_ms" "$ms")"
    record "grep_${which}_case_${case_mode}_ms" "$grep_ms"
    record "rg_${which}_case_${case_mode}_ms" "$rg_ms"
    record "over_grep_${which}_case_${case_mode}" "$(ratio "$grep_ms" "$ms")"
    record "over_rg_${which}_case_${case_mode}" "$(ratio "$rg_ms" "$ms")"
  done
done
