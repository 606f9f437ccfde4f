#!/usr/bin/env bash
# Installs the Debian packages that Rodadiva needs, when any is missing:
#   scripts/setup.sh [test] [package] [fuzz] [bench] [generated]
# With no argument: what building and running the program need. Each argument adds what that command
# needs: test (scripts/test.sh: GoogleTest, the X server, the desktop validators and the package checks,
# openbox, xdotool and x11-utils for the window-manager test, weston and qt6-wayland for the Wayland one),
# package (scripts/package.sh), fuzz (scripts/fuzz.sh: clang and its sanitizer runtime), bench
# (bench/run.sh: Google Benchmark), generated (scripts/check-generated.sh and the generators it runs:
# Python for the sample data; the artwork generator needs only what building needs).
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev libicu-dev libxcb1-dev libxcb-xkb-dev
  fonts-liberation qt6-translations-l10n
)
for need in "$@"; do
  case "$need" in
    test) packages+=(libgtest-dev libgmock-dev xvfb xauth libx11-dev libxtst-dev desktop-file-utils appstream dpkg-dev
                   file lintian openbox xdotool x11-utils weston qt6-wayland) ;;
    package) packages+=(dpkg-dev file lintian) ;;
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    bench) packages+=(libbenchmark-dev) ;;
    generated) packages+=(python3) ;;
    *) echo "usage: $0 [test] [package] [fuzz] [bench] [generated]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

"$(dirname "$0")/git-setup.sh"
