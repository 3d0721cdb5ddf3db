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
set -euo pipefail
peer=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    echo "--- peer output:" >&2
    cat peer.log >&2 || true
    exit 1
}

wait_for() {  # pattern [file]
    local file=${2:-peer.log}
    for _ in $(seq 1 200); do
        if [ -f "$file" ] && grep -qE "$1" "$file"; then return 0; fi
        sleep 0.05
    done
    fail "no line matching '$1' in $file"
}

mkfifo peer.in
ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software "$peer" < peer.in > peer.log 2>&1 &
peer_pid=$!
exec 3> peer.in
cleanup() {
    echo quit >&3 2>/dev/null || true
    exec 3>&- || true
    for _ in $(seq 1 100); do kill -0 "$peer_pid" 2>/dev/null || break; sleep 0.05; done
    kill "$peer_pid" 2>/dev/null || true
}
trap cleanup EXIT

wait_for '^ready$'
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
