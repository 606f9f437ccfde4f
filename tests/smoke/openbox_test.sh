#!/usr/bin/env bash
# openbox_test.sh <rodadiva> <fixture folder holding data/ and rodadiva.ini>
# Runs inside an X server (xvfb-run) with openbox, started here, managing the window: a right click on
# the title strip opens the window menu, a right drag moves the window and stops at the release, a left
# drag moves it too, a drag at the bottom-right corner resizes it, and a double click maximises and
# restores it. The pointer is driven by xdotool.
set -euo pipefail
program=$1 fixture=$2

for tool in openbox xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "openbox test: $tool is not installed (scripts/setup.sh test installs it); skipped"
    exit 77
  fi
done

# shellcheck source=sandbox.sh
source "$(dirname "$0")/sandbox.sh"

fail() {
  echo "openbox test: $*" >&2
  exit 1
}

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" \
  "$work/app/rodadiva" >"$work/program.log" 2>&1 &
pid=$!
pids+=("$pid")

window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --class Rodadiva 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "the window did not map"
sleep 0.5

# "X Y W H" of the main window.
geometry() {
  xdotool getwindowgeometry --shell "$window" | awk -F= '
    /^X=/ { x = $2 } /^Y=/ { y = $2 } /^WIDTH=/ { w = $2 } /^HEIGHT=/ { h = $2 }
    END { print x, y, w, h }'
}
visible_windows() { xdotool search --onlyvisible --class Rodadiva 2>/dev/null | wc -l; }
# Drags with `button` from window point (x, y) by `steps` steps of (dx, dy), then releases.
drag() {
  local button=$1 x=$2 y=$3 dx=$4 dy=$5 steps=$6
  read -r wx wy _ _ <<<"$(geometry)"
  xdotool mousemove $((wx + x)) $((wy + y))
  sleep 0.2
  xdotool mousedown "$button"
  for _ in $(seq "$steps"); do
    xdotool mousemove_relative -- "$dx" "$dy"
    sleep 0.05
  done
  xdotool mouseup "$button"
  sleep 0.5
}

read -r x0 y0 w0 h0 <<<"$(geometry)"
echo "openbox test: the window maps at $x0,$y0, ${w0}x$h0"

# A right click on the title strip: the window menu, and the window stays where it was.
xdotool mousemove $((x0 + 300)) $((y0 + 8))
sleep 0.2
xdotool click 3
for _ in $(seq 30); do
  [ "$(visible_windows)" -ge 2 ] && break
  sleep 0.1
done
[ "$(visible_windows)" -ge 2 ] || fail "a right click on the title strip opened no menu"
echo "openbox test: a right click opened the window menu"
xdotool key Escape
sleep 0.3
[ "$(visible_windows)" -eq 1 ] || fail "the window menu did not close on Escape"
[ "$(geometry)" = "$x0 $y0 $w0 $h0" ] || fail "a right click moved the window to $(geometry)"

# A right drag moves the window by the pointer's travel and stops at the release.
drag 3 300 8 6 4 10
read -r x1 y1 w1 h1 <<<"$(geometry)"
[ "$x1" -eq $((x0 + 60)) ] && [ "$y1" -eq $((y0 + 40)) ] ||
  fail "a right drag by 60,40 moved the window from $x0,$y0 to $x1,$y1"
xdotool mousemove_relative 50 50
sleep 0.5
[ "$(geometry)" = "$x1 $y1 $w1 $h1" ] || fail "the window followed the pointer after the release: $(geometry)"
[ "$(visible_windows)" -eq 1 ] || fail "a right drag opened the window menu"
echo "openbox test: a right drag moved the window by 60,40 and stopped at the release"

# A left drag on the title strip moves it too (the window manager's move), and stops at the release.
drag 1 300 8 -6 4 10
read -r x2 y2 _ _ <<<"$(geometry)"
[ "$x2" -lt "$x1" ] && [ "$y2" -gt "$y1" ] || fail "a left drag left the window at $x2,$y2 (from $x1,$y1)"
xdotool mousemove_relative 50 50
sleep 0.5
[ "$(geometry | cut -d' ' -f1-2)" = "$x2 $y2" ] || fail "the window followed the pointer after a left drag"
echo "openbox test: a left drag moved the window from $x1,$y1 to $x2,$y2"

# A drag at the bottom-right corner resizes the window.
read -r _ _ w2 h2 <<<"$(geometry)"
drag 1 $((w2 - 3)) $((h2 - 3)) 8 5 10
read -r x3 y3 w3 h3 <<<"$(geometry)"
[ "$w3" -gt "$w2" ] && [ "$h3" -gt "$h2" ] || fail "a corner drag left the window at ${w3}x$h3 (from ${w2}x$h2)"
[ "$x3 $y3" = "$x2 $y2" ] || fail "a corner drag moved the window's top left to $x3,$y3"
echo "openbox test: a corner drag resized the window from ${w2}x$h2 to ${w3}x$h3"

# A double click on the title strip maximises the window, and another restores it.
read -r x4 y4 w4 h4 <<<"$(geometry)"
xdotool mousemove $((x4 + 300)) $((y4 + 8))
sleep 0.2
xdotool click --repeat 2 --delay 80 1
sleep 0.8
read -r _ _ w5 h5 <<<"$(geometry)"
[ "$w5" -gt "$w4" ] && [ "$h5" -gt "$h4" ] || fail "a double click left the window at ${w5}x$h5"
read -r x5 y5 _ _ <<<"$(geometry)"
xdotool mousemove $((x5 + 300)) $((y5 + 8))
sleep 0.2
xdotool click --repeat 2 --delay 80 1
sleep 0.8
[ "$(geometry)" = "$x4 $y4 $w4 $h4" ] || fail "a second double click left the window at $(geometry)"
echo "openbox test: a double click maximised the window to ${w5}x$h5 and another restored it"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program exited with $status after TERM"
grep -qi '^width=' "$work/config/rodadiva.ini" || fail "the window's size was not saved"
echo "openbox test: TERM closed the window, exit status 0, size saved"
