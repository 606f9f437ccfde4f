#!/usr/bin/env bash
# smoke_test.sh <rodadiva> <close_window> <fixture folder holding data/ and rodadiva.ini>
# Runs inside an X server (xvfb-run). Copies the program into a folder of its own with the fixture's
# data/ beside it, starts it with the fixture's settings, waits for its window to map, closes it the way
# a window manager does, and checks that it exited 0 having written every setting it keeps.
set -euo pipefail
program=$1 closer=$2 fixture=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/config"
cp "$program" "$work/app/rodadiva"
cp -r "$fixture/data" "$work/app/data"
cp "$fixture/rodadiva.ini" "$work/config/rodadiva.ini"

fail() {
  echo "smoke test: $*" >&2
  exit 1
}

# The program runs on the X server, whatever platform the caller's environment names.
QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" "$work/app/rodadiva" &
pid=$!
if ! "$closer" Rodadiva 60; then
  kill "$pid" 2>/dev/null || true
  fail "the window did not map or could not be asked to close"
fi
for _ in $(seq 600); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  kill -9 "$pid"
  fail "the program did not end within a minute of being asked to close"
fi
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program exited with $status"

# Every key as "section/key=value", section and key in lower case.
settings=$(tr -d '\r' <"$work/config/rodadiva.ini" | awk '
  /^\[/ { section = tolower(substr($0, 2, index($0, "]") - 2)); next }
  /=/   { key = tolower(substr($0, 1, index($0, "=") - 1)); print section "/" key "=" substr($0, index($0, "=") + 1) }')
expect() {
  grep -qxF "$1" <<<"$settings" || fail "rodadiva.ini lacks $1; it holds: $(tr '\n' ' ' <<<"$settings")"
}
expect "boot/splitterpos=250"
expect "boot/maximized=0"
expect "boot/find1=$(printf 'Дум' | iconv -f UTF-8 -t WINDOWS-1251)"
expect "boot/find2=$(printf 'Квейк' | iconv -f UTF-8 -t WINDOWS-1251)"
expect "vozez/splitterpos=200"
expect "vozez/active=0"
expect "other/keep=me"
echo "smoke test: the window mapped, closed on WM_DELETE_WINDOW, exited 0 and saved its settings"
