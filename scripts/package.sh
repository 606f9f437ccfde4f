#!/usr/bin/env bash
# Builds the Debian package rodadiva_<version>_<arch>.deb with CPack from the release build (the one
# scripts/run.sh uses), compiled and linked with Debian's hardening flags (dpkg-buildflags, every
# hardening feature on), checks it with lintian (no error, and no hardening tag even among the
# informational ones), and prints the package's path on its last line.
# Install it with  sudo apt install ./build/release/packages/rodadiva_<version>_<arch>.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" package >&2

build="$root/build/release"
cd "$root"
# The build's options are the package preset's; Debian's hardening flags come from dpkg-buildflags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { dpkg-buildflags --get "$1"; }
cmake --preset package \
  -DCMAKE_C_FLAGS="$(flags CPPFLAGS) $(flags CFLAGS)" -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build --preset package -j"$(nproc)" >&2
out="$build/packages"
rm -f "$out"/rodadiva_*.deb
cpack --config "$build/CPackConfig.cmake" -B "$out" >&2
deb=$(ls "$out"/rodadiva_*.deb)

# lintian warns when it runs as root, which is harmless here: it only reads the package.
status=0
lintian -I --fail-on error --tag-display-limit 0 "$deb" >"$out/lintian.txt" 2>&1 || status=$?
grep -v 'running with root privileges' "$out/lintian.txt" >&2 || true
[ "$status" -eq 0 ] || { echo "lintian found an error in $deb" >&2; exit 1; }
if grep -q 'hardening-' "$out/lintian.txt"; then
  echo "lintian found the package built without a hardening feature" >&2
  exit 1
fi
echo "$deb"
