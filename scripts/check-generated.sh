#!/usr/bin/env bash
# Checks that the committed generated files are what their generators make: the sample data in data/
# (tools/sampledata/build.py) and the artwork, assets/*.png with the desktop icons and
# src/statusbar/resources/*.png (tools/artgen/regenerate.sh, which builds the artgen preset). Both are
# made into a temporary folder and compared with the files in the work tree (text byte for byte, pictures
# pixel for pixel within two steps of colour); every file that differs, is missing or is no longer
# generated is named, and the script fails.
#   scripts/check-generated.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" generated

made=$(mktemp -d)
trap 'rm -rf "$made"' EXIT

# Each generator's own output is shown only when it fails.
if ! out=$(python3 "$root/tools/sampledata/build.py" --into "$made/data" 2>&1); then
  printf '%s\ntools/sampledata/build.py failed\n' "$out"
  exit 1
fi
if ! out=$("$root/tools/artgen/regenerate.sh" --into "$made" 2>&1); then
  printf '%s\ntools/artgen/regenerate.sh failed\n' "$out"
  exit 1
fi

cd "$root"
# Text byte for byte; a picture pixel for pixel, within the step or two that antialiasing may differ by
# on another processor (artgen --same).
same() {
  case $1 in
    *.png) cmp -s "$made/$1" "$1" || QT_QPA_PLATFORM=offscreen "$root/build/artgen/tools/artgen/artgen" --same "$made/$1" "$1" ;;
    *) cmp -s "$made/$1" "$1" ;;
  esac
}
differ=()
while IFS= read -r -d '' file; do
  same "$file" || differ+=("$file")
done < <(cd "$made" && find . -type f -printf '%P\0' | sort -z)
# Committed files in the generators' places that they no longer make.
while IFS= read -r -d '' file; do
  [ -e "$made/$file" ] || differ+=("$file (not generated)")
done < <(git ls-files -z -- 'data/*' 'assets/*.png' 'src/statusbar/resources/*.png')

if [ ${#differ[@]} -gt 0 ]; then
  echo "Not what the generators make (run tools/sampledata/build.py and tools/artgen/regenerate.sh):"
  printf '  %s\n' "${differ[@]}"
  exit 1
fi
echo "The sample data and the artwork are what their generators make ($(cd "$made" && find . -type f | wc -l) files)."
