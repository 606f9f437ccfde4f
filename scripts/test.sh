#!/usr/bin/env bash
# Builds Rodadiva with its tests and runs them all through CTest.
# RODADIVA_SANITIZE=ON builds with AddressSanitizer and UndefinedBehaviorSanitizer instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

sanitize=${RODADIVA_SANITIZE:-OFF}
build="$root/build/test"
[ "$sanitize" = ON ] && build="$root/build/sanitize"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRODADIVA_TESTS=ON \
      -DRODADIVA_WERROR=ON -DRODADIVA_SANITIZE="$sanitize" >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
ctest --output-on-failure -j"$(nproc)"
