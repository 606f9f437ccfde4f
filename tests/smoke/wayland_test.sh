#!/usr/bin/env bash
# wayland_test.sh <rodadiva> <fixture folder holding data/ and rodadiva.ini>
# Starts weston's headless back end on a socket of its own and the program on Qt's Wayland platform:
# the window must be shown with nothing else on the log, then TERM closes it with exit status 0 and the
# settings written (the size; a Wayland client has no place of its own).
set -euo pipefail
program=$1 fixture=$2

if ! command -v weston >/dev/null; then
  echo "wayland test: weston is not installed (scripts/setup.sh test installs it); skipped"
  exit 77
fi

# shellcheck source=sandbox.sh
source "$(dirname "$0")/sandbox.sh"
export XDG_RUNTIME_DIR="$work/runtime"
socket="rodadiva-test-$$"

fail() {
  echo "wayland test: $*" >&2
  [ -f "$work/log" ] && sed 's/^/  program: /' "$work/log" >&2
  exit 1
}

weston --backend=headless-backend.so --socket="$socket" --width=1024 --height=768 >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$work/weston.log" >&2; fail "weston did not start"; }

QT_LOGGING_RULES="rodadiva.startup=true" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
  XDG_CONFIG_HOME="$work/config" "$work/app/rodadiva" >"$work/log" 2>&1 &
pid=$!
pids+=("$pid")
for _ in $(seq 600); do
  grep -q 'window exposed' "$work/log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
grep -q 'window exposed: 792 x 566 on wayland' "$work/log" || fail "the window was not shown on Wayland"
echo "wayland test: $(grep 'window exposed' "$work/log")"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program exited with $status"
others=$(grep -v '^rodadiva\.startup: ' "$work/log" || true)
[ -z "$others" ] || fail "the log holds more than the start-up lines: $others"
settings=$(tr -d '\r' <"$work/config/rodadiva.ini")
for line in 'Width=792' 'Height=566' 'Maximized=0' 'keep=me'; do
  grep -qxF "$line" <<<"$settings" || fail "rodadiva.ini lacks $line; it holds: $(tr '\n' ' ' <<<"$settings")"
done
! grep -q '^Left=' <<<"$settings" || fail "a place was saved on Wayland, where it is not known"
echo "wayland test: TERM closed the window, exit status 0, settings written, nothing else on the log"
