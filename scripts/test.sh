#!/usr/bin/env bash
# Builds Rodadiva with its tests and runs them all through CTest.
# RODADIVA_SANITIZE=ON builds with AddressSanitizer and UndefinedBehaviorSanitizer instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" test

preset="test"
if [ "${RODADIVA_SANITIZE:-OFF}" = ON ]; then
  preset=sanitize
  # Any error stops the test that made it; leaks count as errors, except the few that Qt's platform
  # libraries leave behind at exit (scripts/lsan.supp).
  export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
fi

# The options of both builds are in CMakePresets.json.
cd "$root"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
ctest --preset "$preset" -j"$(nproc)"
