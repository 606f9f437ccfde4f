#!/usr/bin/env bash
# package_test.sh <cpack> <CPackConfig.cmake> <close_window> <version> <expected file list> <lintian>
# Runs inside an X server (xvfb-run). Builds the Debian package from the build tree, checks its name,
# fields and files and that lintian finds no error in it, unpacks it into a temporary root (never
# installing it), starts the unpacked program with XDG_DATA_DIRS pointing into that root, checks that it
# found the unpacked sample discs and shows the newest, and closes it the way a window manager does.
# RODADIVA_PACKAGE_SHOT=FILE also keeps a screenshot of the window.
set -euo pipefail
cpack=$1 config=$2 closer=$3 version=$4 expected=$5 lintian=$6

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "package test: $*" >&2
  exit 1
}

"$cpack" --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
deb="$work/out/rodadiva_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$work/out")"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = rodadiva ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
depends=$(field Depends)
echo "Depends: $depends"
echo "Recommends: $(field Recommends)"
for needed in fonts-liberation libqt6widgets6 libqt6gui6 libqt6core6 libicu libc6; do
  grep -q "\b$needed" <<<"$depends" || fail "Depends lacks $needed (shlibdeps or the fixed list is off)"
done
[ "$(field Recommends)" = "qt6-translations-l10n, qt6-wayland" ] || fail "Recommends is $(field Recommends)"

# The files, without the folders, against the list kept beside this script.
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort >"$work/files"
if ! diff -u <(LC_ALL=C sort "$expected") "$work/files"; then
  fail "the package's files differ from $(basename "$expected") (- expected, + packaged)"
fi
echo "files: $(wc -l <"$work/files") as listed"

if [[ "$lintian" == *NOTFOUND* || -z "$lintian" ]]; then
  fail "lintian is missing: scripts/setup.sh test installs it"
fi
# Running as root is all right here: lintian only reads the package.
lintian_status=0
"$lintian" --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian found an error (exit status $lintian_status)"
echo "lintian: $(grep -c '^E:' "$work/lintian.log" || true) errors, $(grep -c '^W:' "$work/lintian.log" || true) warnings"

root="$work/root"
dpkg-deb -x "$deb" "$root"
grep -qx 'StartupNotify=true' "$root/usr/share/applications/io.github.rodadiva.Rodadiva.desktop" \
  || fail "the desktop entry does not ask for startup notification"
zcat "$root/usr/share/man/man1/rodadiva.1.gz" | grep -q 'rodadiva\.ini' \
  || fail "the manual page does not name the settings file"
mkdir -p "$work/config" "$work/home"
QT_QPA_PLATFORM=xcb XDG_DATA_DIRS="$root/usr/share" XDG_DATA_HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
  QT_LOGGING_RULES="rodadiva.startup=true" "$root/usr/bin/rodadiva" 2>"$work/start.log" &
pid=$!
if [ -n "${RODADIVA_PACKAGE_SHOT:-}" ]; then
  for _ in $(seq 300); do grep -q 'status line' "$work/start.log" && break; sleep 0.1; done
  sleep 1
  import -window root "$RODADIVA_PACKAGE_SHOT"
  echo "screenshot: $RODADIVA_PACKAGE_SHOT"
fi
if ! "$closer" Rodadiva 60; then
  kill "$pid" 2>/dev/null || true
  cat "$work/start.log" >&2
  fail "the unpacked program's window did not map or could not be asked to close"
fi
status=0
wait "$pid" || status=$?
cat "$work/start.log"
[ "$status" -eq 0 ] || fail "the unpacked program exited with $status"
grep -qxF "rodadiva.startup: data folder: $root/usr/share/rodadiva/data" "$work/start.log" \
  || fail "the unpacked program did not read the unpacked sample discs"
grep -qxF "rodadiva.startup: discs: 4 shown: CD 44) Март 2004" "$work/start.log" \
  || fail "the unpacked program does not show the newest sample disc"
grep -qxF "rodadiva.startup: status line: " "$work/start.log" || fail "the status line is not empty"
[ -f "$work/config/rodadiva.ini" ] || fail "the unpacked program wrote no settings on closing"
echo "package test: built, checked, unpacked, started on the unpacked sample discs and closed cleanly"
