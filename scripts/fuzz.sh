#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer) in build/fuzz and
# runs each of them for a bounded time: scripts/fuzz.sh [seconds per target, default 60].
# The seed corpus is gathered at run time from the sample data and the test fixtures; what the fuzzers
# learn stays in build/fuzz/corpus for the next run. A crash or broken invariant leaves its input in
# build/fuzz/crashes/<target>/ and makes the script fail; replay it with
#   build/fuzz/fuzz/fuzz_<target> <file>
# and keep it as a regression fixture under tests/fixtures/robustness/fuzz/<target>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$root/scripts/setup.sh" fuzz

build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DRODADIVA_FUZZ=ON -DRODADIVA_TESTS=OFF >/dev/null
cmake --build "$build" --target fuzz_all -j"$(nproc)"

# The settings target writes a file per input: keep that in memory where there is a memory file system.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

seeds="$build/seeds"
rm -rf "$seeds"
regressions="$root/tests/fixtures/robustness/fuzz"
gather() { # gather <target> <file>...: copies the files that exist into the target's seed folder
    local target=$1
    shift
    mkdir -p "$seeds/$target"
    local file
    for file in "$@"; do
        [ -f "$file" ] && cp "$file" "$seeds/$target/$(printf '%s' "$file" | md5sum | cut -c1-16)"
    done
    if [ -d "$regressions/$target" ]; then cp "$regressions/$target"/* "$seeds/$target/" 2>/dev/null || true; fi
}
mapfile -t catalogues < <(find "$root/data" "$root/tests/fixtures" -type f -iname '*.gdf')
mapfile -t databases < <(find "$root/data" "$root/tests/fixtures" -type f -iname '*.dat')
mapfile -t settings < <(find "$root/tests/fixtures" -type f -iname '*.ini')
gather catalogue_loader "${catalogues[@]}"
gather codes_loader "${databases[@]}"
gather settings_file "${settings[@]}"
gather article_markup "${catalogues[@]}"
gather codes_markup "${databases[@]}"
mkdir -p "$seeds/disc_order"
find "$root/data" "$root/tests/fixtures" -iname '*.gdf' -printf '%f\n' > "$seeds/disc_order/names"
gather disc_order

declare -A dictionary=(
  [catalogue_loader]=catalogue [codes_loader]=codes [settings_file]=settings
  [article_markup]=markup [codes_markup]=markup [disc_order]=disc_order)
declare -A longest=(
  [catalogue_loader]=65536 [codes_loader]=65536 [settings_file]=16384
  [article_markup]=8192 [codes_markup]=8192 [disc_order]=4096)

failed=()
for target in catalogue_loader codes_loader settings_file article_markup codes_markup disc_order; do
  corpus="$build/corpus/$target"
  crashes="$build/crashes/$target"
  mkdir -p "$corpus" "$crashes"
  echo "== fuzz_$target: ${seconds}s"
  start=$(date +%s)
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
      -max_len="${longest[$target]}" -dict="$root/fuzz/dictionaries/${dictionary[$target]}.dict" \
      -artifact_prefix="$crashes/" -print_final_stats=1 "$corpus" "$seeds/$target" \
      >"$build/$target.log" 2>&1; then
    failed+=("$target")
    # What broke and where the input was kept: from the first report line on, without libFuzzer's own
    # stack frames.
    awk '/invariant broken|ERROR: |runtime error|Test unit written/ { shown = 1 }
         shown && !/fuzzer::|libc\.so|_start|__sanitizer_print_stack_trace/ { print; if (++lines == 40) exit }' \
        "$build/$target.log"
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$target.log" | grep -o '[0-9]*$' || echo '?')
  echo "   $((  $(date +%s) - start ))s, $runs inputs, corpus $(find "$corpus" -type f | wc -l) files"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found failures in: ${failed[*]} (inputs in $build/crashes/)"
  exit 1
fi
echo "Fuzzing found nothing."
