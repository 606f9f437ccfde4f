#!/usr/bin/env bash
# Builds a release build of Rodadiva and starts it on the sample data in data/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

build="$root/build/release"
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release -j"$(nproc)")

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: run it as  xvfb-run -a -s '-screen 0 1280x1024x24' $build/src/app/rodadiva"
  exit 0
fi
exec "$build/src/app/rodadiva"
