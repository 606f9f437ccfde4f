#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer) in build/fuzz and
# runs them. Every run starts from the corpus kept in the repository, fuzz/corpus/<target>/ (seeded from
# the sample data and the test fixtures, minimised), plus the regression fixtures.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#       runs each target (all of them by default) for SECONDS of wall time (default 60); what it learns
#       stays in build/fuzz/corpus/<target>/, the kept corpus is not changed.
#   scripts/fuzz.sh --campaign SECONDS [TARGET...]
#       a long campaign: the targets one after the other at low priority (nice 10), each until it has had
#       at least SECONDS of processor time (a busy machine gives it less than the wall time, so a target
#       runs again for what it lacks); then the new finds are merged back into fuzz/corpus/<target>/,
#       minimised with -merge=1. The figures go to build/fuzz/campaign/summary.txt (or
#       $RODADIVA_FUZZ_LOGS/summary.txt) and the logs beside them.
#   scripts/fuzz.sh --seed [TARGET...]
#       rebuilds fuzz/corpus/<target>/ from the sample data, the fixtures and what it holds, minimised.
#
# A crash or broken invariant leaves its input in build/fuzz/crashes/<target>/ and makes the script fail;
# replay it with
#   build/fuzz/fuzz/fuzz_<target> <file>
# and keep it as a regression fixture under tests/fixtures/robustness/fuzz/<target>/.
set -euo pipefail

all_targets=(catalogue_loader codes_loader settings_file article_markup codes_markup disc_order data_folder)
declare -A dictionary=(
  [catalogue_loader]=catalogue [codes_loader]=codes [settings_file]=settings
  [article_markup]=markup [codes_markup]=markup [disc_order]=disc_order [data_folder]=data_folder)
declare -A longest=(
  [catalogue_loader]=65536 [codes_loader]=65536 [settings_file]=16384
  [article_markup]=8192 [codes_markup]=8192 [disc_order]=4096 [data_folder]=32768)

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
kept="$root/fuzz/corpus"
regressions="$root/tests/fixtures/robustness/fuzz"

# The fuzzers need clang and its runtime (libFuzzer and the sanitizers) beside the usual build packages.
install_packages() {
  "$root/scripts/setup.sh" fuzz
}

# The fuzz preset (CMakePresets.json) names clang and the build's options.
configure() {
  (cd "$root" && cmake --preset fuzz >/dev/null)
}

build_targets() { # build_targets <target>...
  local names=() t
  for t in "$@"; do names+=(--target "fuzz_$t"); done
  (cd "$root" && cmake --build --preset fuzz "${names[@]}" -j"$(nproc)")
}

files_and_bytes() { # "<files> files, <bytes> bytes" under the folders given
  { find "$@" -type f -printf '%s\n' 2>/dev/null || true; } | awk '{ n++; s += $1 } END { printf "%d files, %d bytes", n, s }'
}

# The seed inputs of a target, from the sample data and the test fixtures, into $build/seeds/<target>.
gather_seeds() {
  local target=$1 folder="$build/seeds/$1" file
  rm -rf "$folder"
  mkdir -p "$folder"
  copy() { for file in "$@"; do cp "$file" "$folder/$(printf '%s' "$file" | md5sum | cut -c1-16)"; done; }
  local catalogues databases settings
  mapfile -t catalogues < <(find "$root/data" "$root/tests/fixtures" -type f -iname '*.gdf' | sort)
  mapfile -t databases < <(find "$root/data" "$root/tests/fixtures" -type f -iname '*.dat' | sort)
  mapfile -t settings < <(find "$root/tests/fixtures" -type f -iname '*.ini' | sort)
  case $target in
    catalogue_loader | article_markup) copy "${catalogues[@]}" ;;
    codes_loader | codes_markup) copy "${databases[@]}" ;;
    settings_file) copy "${settings[@]}" ;;
    disc_order) printf '%s\n' "${catalogues[@]##*/}" > "$folder/names" ;;
    data_folder)
      # A data folder is its files one after the other, each introduced by "@@<file name>" on a line of
      # its own (see fuzz/checks/DataFolderCheck.cpp): every folder of sample data or fixtures whole, and
      # each sample catalogue alone with the codes database.
      local data
      while IFS= read -r data; do
        bundle "$folder/$(printf '%s' "$data" | md5sum | cut -c1-16)" "$data"/*
      done < <(find "$root/data" "$root/tests/fixtures" -type f \( -iname '*.gdf' -o -iname '*.dat' \) \
                 -printf '%h\n' | sort -u)
      for file in "$root"/data/*.gdf; do
        bundle "$folder/$(printf '%s' "$file" | md5sum | cut -c1-16)" "$file" "$root/data/vozez.dat"
      done
      ;;
  esac
  if [ -d "$regressions/$target" ]; then cp "$regressions/$target"/* "$folder/"; fi
}

bundle() { # bundle <output> <file>...: the files in the data folder target's input format
  local output=$1 first=1 file
  shift
  for file in "$@"; do
    [ -f "$file" ] || continue
    [ $first = 1 ] || printf '\n'
    first=0
    printf '@@%s\n' "${file##*/}"
    cat "$file"
  done > "$output"
}

# Merges the folders given into a fresh minimal corpus that replaces fuzz/corpus/<target>.
merge_into_kept() { # merge_into_kept <target> <folder>...
  local target=$1 fresh="$build/merged/$1"
  shift
  rm -rf "$fresh"
  mkdir -p "$fresh" "$kept/$target"
  if ! "$build/fuzz/fuzz_$target" -merge=1 -timeout=20 -rss_limit_mb=2560 -max_len="${longest[$target]}" \
      "$fresh" "$kept/$target" "$@" >"$build/merged/$target.log" 2>&1; then
    echo "merging into fuzz/corpus/$target failed (see $build/merged/$target.log); the kept corpus is unchanged"
    return 1
  fi
  rm -rf "$kept/$target"
  mv "$fresh" "$kept/$target"
}

seed() { # seed <target>: the kept corpus rebuilt from the seeds and what it holds
  gather_seeds "$1"
  merge_into_kept "$1" "$build/seeds/$1"
  echo "fuzz/corpus/$1: $(files_and_bytes "$kept/$1")"
}

fuzz_once() { # fuzz_once <target> <seconds> <log> [nice]: one libFuzzer run from the kept corpus
  local target=$1 seconds=$2 log=$3 prefix=()
  [ "${4:-}" = nice ] && prefix=(nice -n 10)
  local inputs=("$build/corpus/$target" "$kept/$target")
  [ -d "$regressions/$target" ] && inputs+=("$regressions/$target")
  mkdir -p "$build/corpus/$target" "$build/crashes/$target"
  /usr/bin/time -f '%U %S' -o "$log.time" "${prefix[@]}" "$build/fuzz/fuzz_$target" \
      -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -max_len="${longest[$target]}" \
      -dict="$root/fuzz/dictionaries/${dictionary[$target]}.dict" -artifact_prefix="$build/crashes/$target/" \
      -print_final_stats=1 "${inputs[@]}" >"$log" 2>&1
}

# What broke and where the input was kept: from the first report line on, without libFuzzer's own
# stack frames.
show_failure() {
  awk '/invariant broken|ERROR: |runtime error|Test unit written/ { shown = 1 }
       shown && !/fuzzer::|libc\.so|_start|__sanitizer_print_stack_trace/ { print; if (++lines == 40) exit }' "$1"
}

stat_of() { # stat_of <log> <name>: a final statistic of libFuzzer's
  grep -o "stat::$2: *[0-9]*" "$1" | grep -o '[0-9]*$' | tail -1 || echo 0
}

cpu_of() { # cpu_of <log>: the processor seconds of the run, user + system
  awk '{ printf "%d", $1 + $2 }' "$1.time" 2>/dev/null || echo 0
}

run() { # run <seconds> <target>...
  local seconds=$1 failed=() target log
  shift
  mkdir -p "$build/logs"
  for target in "$@"; do
    [ -d "$kept/$target" ] || seed "$target"
    log="$build/logs/$target.log"
    echo "== fuzz_$target: ${seconds}s"
    local start=$SECONDS
    if ! fuzz_once "$target" "$seconds" "$log"; then
      failed+=("$target")
      show_failure "$log"
    fi
    echo "   $((SECONDS - start))s, $(stat_of "$log" number_of_executed_units) inputs," \
         "corpus $(find "$build/corpus/$target" -type f | wc -l) new files"
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found failures in: ${failed[*]} (inputs in $build/crashes/)"
    return 1
  fi
  echo "Fuzzing found nothing."
}

campaign() { # campaign <cpu seconds> <target>...
  local seconds=$1 failed=() target
  shift
  local logs=${RODADIVA_FUZZ_LOGS:-$build/campaign}
  mkdir -p "$logs"
  local summary="$logs/summary.txt"
  for target in "$@"; do
    # Each target is built just before its turn, so that it is the code as it stands then.
    build_targets "$target" >"$logs/$target.build.log" 2>&1 || { failed+=("$target"); echo "fuzz_$target does not build"; continue; }
    [ -d "$kept/$target" ] || seed "$target"
    rm -rf "$build/corpus/$target"
    mkdir -p "$build/corpus/$target" "$build/crashes/$target"
    local before crashes_before cpu=0 runs=0 round=0 wall_start=$SECONDS log
    before=$(files_and_bytes "$kept/$target")
    crashes_before=$(find "$build/crashes/$target" -type f | wc -l)
    echo "== fuzz_$target: at least ${seconds}s of processor time, from fuzz/corpus/$target ($before)"
    while [ "$cpu" -lt "$seconds" ]; do
      round=$((round + 1))
      log="$logs/$target.$round.log"
      local rest=$((seconds - cpu))
      [ "$rest" -ge 10 ] || rest=10
      if ! fuzz_once "$target" "$rest" "$log" nice; then
        show_failure "$log"
        [ "$(find "$build/crashes/$target" -type f | wc -l)" -lt $((crashes_before + 5)) ] || break
      fi
      cpu=$((cpu + $(cpu_of "$log")))
      runs=$((runs + $(stat_of "$log" number_of_executed_units)))
      echo "   round $round: ${cpu}s of processor time so far, $((SECONDS - wall_start))s of wall time"
    done
    local coverage found new_files
    coverage=$(grep -oE '^#[0-9]+.*cov: [0-9]+ ft: [0-9]+' "$log" | grep -oE 'cov: [0-9]+ ft: [0-9]+' | tail -1 || true)
    found=$(($(find "$build/crashes/$target" -type f | wc -l) - crashes_before))
    new_files=$(files_and_bytes "$build/corpus/$target")
    merge_into_kept "$target" "$build/corpus/$target" || failed+=("$target")
    local line="$target: ${runs} executions in ${cpu}s of processor time ($((SECONDS - wall_start))s wall, $round rounds);"
    line+=" final $coverage; corpus before $before + new $new_files; after -merge=1 $(files_and_bytes "$kept/$target");"
    line+=" crashes found: $found"
    echo "$line" | tee -a "$summary"
    [ "$found" -eq 0 ] || failed+=("$target")
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "The campaign found failures in: ${failed[*]} (inputs in $build/crashes/)"
    return 1
  fi
}

main() {
  local mode=run seconds=60
  case ${1:-} in
    --campaign) mode=campaign; seconds=${2:?"--campaign needs the processor seconds per target"}; shift 2 ;;
    --seed) mode=seed; shift ;;
    [0-9]*) seconds=$1; shift ;;
  esac
  local targets=("$@")
  [ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")

  install_packages
  configure
  [ "$mode" = campaign ] || build_targets "${targets[@]}"
  # The settings target writes a file per input: keep that in memory where there is a memory file system.
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
  mkdir -p "$build/merged"

  case $mode in
    run) run "$seconds" "${targets[@]}" ;;
    campaign) campaign "$seconds" "${targets[@]}" ;;
    seed) local t; for t in "${targets[@]}"; do seed "$t"; done ;;
  esac
}

# The whole file is read before anything runs, so editing it during a long campaign is harmless.
{ main "$@"; exit $?; }
