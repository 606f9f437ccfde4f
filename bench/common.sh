# Shared by the benchmark scripts: where things are, the release build, the corpus and the tools.
# shellcheck shell=bash

bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(dirname "$bench_dir")
build_dir=$source_dir/build-bench # the bench preset's (CMakePresets.json)
results_dir=$build_dir/results

# The set named by the first argument: small (200 discs, about 160 MB) or large (1000 discs, about 800 MB).
bench_set() {
  case "${1:-small}" in
    small|large) echo "${1:-small}" ;;
    *) echo "usage: $0 [small|large]" >&2; exit 2 ;;
  esac
}

corpus_root() { echo "${RODADIVA_CORPUS:-/tmp/rodadiva-corpus-$1}"; }

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# Installs Debian packages that are missing.
need_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}" >&2
    as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
  fi
}

# The release build of the benchmark, the corpus generator and the program.
build_release() {
  "$source_dir/scripts/setup.sh" bench >&2
  need_packages jq xdotool x11-utils
  # The bench preset: warnings are reported but do not stop this build (g++ 12 gives false -Wrestrict
  # warnings at -O3).
  (cd "$source_dir" && cmake --preset bench && cmake --build --preset bench -j"$(nproc)") >&2
  mkdir -p "$results_dir"
}

bench_binary() { echo "$build_dir/bench/rodadiva_bench"; }
app_binary() { echo "${RODADIVA_APP:-$build_dir/src/app/rodadiva}"; }
floor_binary() { echo "$build_dir/bench/readfloor"; }

# Makes the corpus if the folder does not hold the set already (the benchmark checks and generates).
ensure_corpus() {
  "$(bench_binary)" --set="$1" --corpus="$(corpus_root "$1")" --benchmark_filter='^$' >/dev/null
}
