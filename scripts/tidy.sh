#!/usr/bin/env bash
# Runs clang-tidy with the committed .clang-tidy over the product's C++ files (src/), and fails on any
# finding. A regex of paths chooses other files of the build:
#   scripts/tidy.sh 'src/catalogue/'      one library
#   scripts/tidy.sh '/(src|tests)/'       the product and its tests
# It configures and builds build/test (as scripts/test.sh does) for the compile commands and the
# generated sources the files include.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
if ! command -v run-clang-tidy >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends clang-tidy
fi

build="$root/build/test"
cd "$root"
cmake --preset test >/dev/null
# The moc and resource sources the files include must exist before they can be read.
cmake --build --preset test -j"$(nproc)" >/dev/null

filter=${1:-"$root/src/"}
# (grep -v finds nothing to keep when clang-tidy has nothing to say.)
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "$filter" 2>&1 |
  { grep -vE '^[0-9]+ warnings? generated|^Suppressed|^Use -header-filter|^clang-tidy|^$' || true; } | tee "$build/tidy.log"
if grep -qE '(warning|error): ' "$build/tidy.log"; then
  echo "clang-tidy found the problems above."
  exit 1
fi
echo "clang-tidy: clean."
