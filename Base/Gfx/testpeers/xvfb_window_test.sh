#!/usr/bin/env bash
# The window under a real X server, driven from outside as a person would:
# run inside xvfb-run with the window peer's path and a work folder.
#
#   xvfb-run -a -s "-screen 0 1024x768x24" xvfb_window_test.sh <gfx_window_peer> <folder>
#
# Waits for the first frame, compares a screenshot of the window's GUI area
# taken from the X server with the peer's screen surface, clicks, types and
# chooses "Show&Grid" from the right-button popup, and compares again. The
# screenshots stay in the folder for a person to look at.
. "$(dirname "$0")/xvfb_peer.sh" "$@"
# The peer says whether it has a window once its start returns, which may
# come after its first frame.
wait_for '^(window|headless)$'
grep -q '^window$' peer.log || fail "the peer runs without a window"
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^IO Simulator$' | head -1)
[ -n "$window" ] || fail "no window named IO Simulator"
class=$(xdotool getwindowclassname "$window" 2>/dev/null || true)
[ -z "$class" ] || [ "$class" = "GuiAppWnd" ] || fail "window class $class, GuiAppWnd expected"
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "640x480" ] || fail "client area $geometry, 640x480 expected"

# The screenshot's GUI area equals the screen surface once the frame is shown.
same_as_screen() {
    local name=$1
    local dumps
    dumps=$(grep -c '^dumped$' peer.log || true)
    echo "dump $PWD/$name-screen.png" >&3
    for _ in $(seq 1 200); do
        [ "$(grep -c '^dumped$' peer.log || true)" -gt "$dumps" ] && break
        sleep 0.05
    done
    [ -f "$name-screen.png" ] || fail "$name: no dump of the screen surface"
    for _ in $(seq 1 100); do
        import -window "$window" "$name-window.png"
        differing=$(compare -metric AE "$name-window.png[640x480+0+0]" "$name-screen.png" null: 2>&1 || true)
        if [ "$differing" = "0" ]; then return 0; fi
        sleep 0.05
    done
    fail "$name: the window shows $differing pixels other than the screen surface"
}
same_as_screen first

# A click and a key reach the peer.
xdotool mousemove --window "$window" 100 120
xdotool click 1
wait_for '^mouse 100 120 1$'
grep -q '^mouse 100 120 0$' peer.log || fail "no press"
xdotool windowfocus --sync "$window"
xdotool key a
wait_for '^key 65 up$'
wait_for '^char 97$'
xdotool key Return
wait_for '^key 13 up$'
grep -q '^char 13$' peer.log && fail "Enter's character was passed on"

# The right button opens the popup over the image; its first item is
# "Show&Grid", just below the click.
xdotool mousemove --window "$window" 320 100
xdotool click 3
for _ in $(seq 1 100); do
    import -window "$window" popup-window.png
    [ "$(compare -metric AE 'popup-window.png[640x480+0+0]' first-screen.png null: 2>&1 || true)" != "0" ] && break
    sleep 0.05
done
[ "$(compare -metric AE 'popup-window.png[640x480+0+0]' first-screen.png null: 2>&1 || true)" != "0" ] || fail "no popup shown"
painted=$(grep -c '^painted' peer.log)
xdotool mousemove --window "$window" 320 110
xdotool click 1
wait_for '^command 101$'
wait_for "^painted $((painted + 1))$"
same_as_screen grid
grep -q '^mouse 320 110' peer.log && fail "the popup's click reached the GUI"
echo "PASS: screenshots in $PWD"
