#!/usr/bin/env bash
# signal_test.sh <rodadiva> <fixture folder holding data/ and rodadiva.ini>
# Runs inside an X server (xvfb-run -s -noreset). For each of TERM, HUP and INT: starts the program, waits until its
# window is on the screen, sends the signal, and checks that it exited 0 having written its settings.
set -euo pipefail
program=$1 fixture=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$work/app/rodadiva"
cp -r "$fixture/data" "$work/app/data"

fail() {
  echo "signal test: $*" >&2
  exit 1
}

for signal in TERM HUP INT; do
  rm -rf "$work/config" && mkdir -p "$work/config"
  cp "$fixture/rodadiva.ini" "$work/config/rodadiva.ini"
  QT_LOGGING_RULES="rodadiva.startup=true" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    XDG_CONFIG_HOME="$work/config" "$work/app/rodadiva" >"$work/$signal.log" 2>&1 &
  pid=$!
  for _ in $(seq 600); do
    grep -qs 'window exposed' "$work/$signal.log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -q "window exposed" "$work/$signal.log" || { kill -9 "$pid" 2>/dev/null; cat "$work/$signal.log" >&2; fail "$signal: the window was not shown"; }
  kill "-$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "$signal: the program exited with $status"
  settings=$(tr -d '\r' <"$work/config/rodadiva.ini")
  for line in '[Window]' 'Width=792' 'Height=566' 'Maximized=0' 'keep=me'; do
    grep -qxF "$line" <<<"$settings" || fail "$signal: rodadiva.ini lacks $line; it holds: $(tr '\n' ' ' <<<"$settings")"
  done
  echo "signal test: $signal closed the window, exit status 0, settings written"
done
