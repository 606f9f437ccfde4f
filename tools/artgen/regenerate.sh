#!/usr/bin/env bash
# Builds the artwork generator and redraws every picture into assets/ (with the desktop icons in
# assets/icons/hicolor/) and src/statusbar/resources/.
set -euo pipefail; root=$(cd "$(dirname "$0")/../.." && pwd); build="$root/build/artgen"; cmake -S "$root" -B "$build" -DRODADIVA_ARTGEN=ON -DRODADIVA_TESTS=OFF >/dev/null && cmake --build "$build" --target artgen -j"$(nproc)" && QT_QPA_PLATFORM=offscreen "$build/tools/artgen/artgen" "$root/assets" "$root/src/statusbar/resources" "$@"
