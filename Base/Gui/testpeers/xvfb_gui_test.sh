#!/usr/bin/env bash
# The GUI process in its window under a real X server, driven from outside
# as a person would: run inside xvfb-run with the peer's path and a folder.
#
#   xvfb-run -a -s "-screen 0 1024x768x24" xvfb_gui_test.sh <gui_window_peer> <folder>
#
# Waits for the first frame, compares a screenshot of the GUI area from the
# X server with the screen surface, then clicks, types and chooses
# "Show&Grid" from the popup, and finds each in the GUI process's mail-id
# log (pointer -133, display command -160) or the key map's output.
. "$(dirname "$0")/../../Gfx/testpeers/xvfb_peer.sh" "$@"
grep -q '^window$' peer.log || fail "the GUI runs without a window"
log=$(sed -n 's/^log //p' peer.log)
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^IO Simulator$' | head -1)
[ -n "$window" ] || fail "no window named IO Simulator"
[ "$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')" = "640x480" ] || fail "client area"

echo "dump $PWD/screen.png" >&3
wait_for '^dumped$'
same=no
for _ in $(seq 1 100); do
    import -window "$window" window.png
    if [ "$(compare -metric AE 'window.png[640x480+0+0]' screen.png null: 2>&1 || true)" = "0" ]; then
        same=yes
        break
    fi
    sleep 0.05
done
[ "$same" = yes ] || fail "the window shows other pixels than the screen surface"

xdotool mousemove --window "$window" 200 150
xdotool click 1
wait_for '^-133' "$log"
xdotool windowfocus --sync "$window"
xdotool key a
wait_for '^key 65 up$'
wait_for '^char 97$'
xdotool mousemove --window "$window" 320 100
xdotool click 3
sleep 0.2
xdotool mousemove --window "$window" 320 110
xdotool click 1
wait_for '^-160' "$log"
echo "PASS: screenshots in $PWD"
