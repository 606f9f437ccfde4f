#!/usr/bin/env bash
# Builds the artwork generator (the artgen preset, build/artgen) and redraws every picture into assets/
# (with the desktop icons in assets/icons/hicolor/) and src/statusbar/resources/.
#   tools/artgen/regenerate.sh [--into FOLDER] [--preview FILE]
# --into FOLDER draws into FOLDER/assets and FOLDER/src/statusbar/resources instead of the repository's
# (scripts/check-generated.sh compares them with the committed pictures); --preview FILE also writes a
# mock-up of the window.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
into=$root
if [ "${1:-}" = --into ]; then
  into=$(realpath -m "${2:?"--into needs a folder"}")
  shift 2
fi
(cd "$root" && cmake --preset artgen >/dev/null && cmake --build --preset artgen -j"$(nproc)")
QT_QPA_PLATFORM=offscreen "$root/build/artgen/tools/artgen/artgen" "$into/assets" "$into/src/statusbar/resources" "$@"
