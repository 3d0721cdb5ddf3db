#!/usr/bin/env bash
# Helvik's window under a real X server, looked at from outside as a person
# would: run inside xvfb-run with Helvik, the GUI window peer, the rig's
# SYSCONF.TXT, the folder of the simulated bus library and a work folder.
#
#   xvfb-run -a -s "-screen 0 1024x768x24" xvfb_helvik_test.sh \
#       <Helvik> <gui_window_peer> <SYSCONF.TXT> <library folder> <folder>
#
# Helvik starts alone on a bus of its own and opens its window "IO
# Simulator" once its nets are built. Its GUI process has an empty menu
# table, so its first frame must equal the screen surface of the GUI
# window peer (the GUI process with an empty table too, run headless),
# which dumps it as the reference. Then a click and a command of the
# right button's popup must reach Helvik's GUI process (its mail-id log).
# The screenshots stay in the work folder.
set -euo pipefail
helvik=$1
peer=$2
sysconf=$3
libraries=$4
work=$5
rm -rf "$work"
mkdir -p "$work/Helvik/Helvik/Slot1" "$work/peer"
cp "$sysconf" "$work/Helvik/Helvik/SYSCONF.TXT"
# The GUI process's mail-id log, on Helvik's disk 2.
printf '\r\n' > "$work/Helvik/Helvik/Slot1/GuiPLog.req"
log=$work/Helvik/Helvik/Slot1/GuiPLog1.txt
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    echo "--- Helvik's output:" >&2
    tail -c 4000 helvik.log >&2 || true
    exit 1
}

wait_for() {  # pattern file [tries of 50 ms]
    for _ in $(seq 1 "${3:-200}"); do
        if [ -f "$2" ] && grep -qaE "$1" "$2"; then return 0; fi
        sleep 0.05
    done
    fail "no line matching '$1' in $2"
}

# The reference: the screen surface of a GUI process with an empty table.
mkfifo peer/in
(cd peer && ASAN_OPTIONS=detect_leaks=0 "$peer" -headless < in > peer.log 2>&1) &
peer_pid=$!
exec 3> peer/in
wait_for '^ready$' peer/peer.log
echo "dump $work/reference.png" >&3
wait_for '^dumped$' peer/peer.log
echo quit >&3
exec 3>&-
wait "$peer_pid" || true

(cd Helvik && exec env TREVO_NAMESPACE="helvikxvfb$$" LD_LIBRARY_PATH="$libraries${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" \
    ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software "$helvik" -hvkport=$((20000 + ($$ % 15000) * 3)) \
    > ../helvik.log 2>&1) &
helvik_pid=$!
cleanup() {
    kill -TERM "$helvik_pid" 2>/dev/null || true
    for _ in $(seq 1 100); do kill -0 "$helvik_pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$helvik_pid" 2>/dev/null || true
}
trap cleanup EXIT

# Without App on the bus the master waits for the modules' alive messages
# before it builds its nets and opens the window.
window=$(timeout 110 xdotool search --sync --onlyvisible --name '^IO Simulator$' | head -1 || true)
[ -n "$window" ] || fail "no window named IO Simulator"
[ "$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')" = "640x480" ] || fail "client area"

shows() {  # reference image; the window's GUI area must come to show it
    for _ in $(seq 1 100); do
        import -window "$window" window.png
        if [ "$(compare -metric AE 'window.png[640x480+0+0]' "$1" null: 2>&1 || true)" = "0" ]; then
            return 0
        fi
        sleep 0.05
    done
    return 1
}
shows reference.png || fail "the first frame differs from the screen surface of an empty GUI"
cp window.png first-frame.png

xdotool mousemove --window "$window" 200 150
xdotool click 1
# The log is written in steps of eleven ids; the update ticks (-1, every
# 250 ms) fill them.
wait_for '^-133' "$log" 200
# The right button's popup is drawn over the presented image; its first
# item, "Show&Grid", is just below the click. The chosen command goes to
# the GUI process, which has no menu to draw the grid in, so the window
# comes back to the first frame once the popup is closed.
xdotool mousemove --window "$window" 320 100
xdotool click 3
popup=no
for _ in $(seq 1 100); do
    import -window "$window" popup.png
    if [ "$(compare -metric AE 'popup.png[640x480+0+0]' reference.png null: 2>&1 || true)" != "0" ]; then
        popup=yes
        break
    fi
    sleep 0.05
done
[ "$popup" = yes ] || fail "no popup shown"
xdotool mousemove --window "$window" 320 110
xdotool click 1
wait_for '^-160' "$log" 200
shows reference.png || fail "the popup stayed, or the window thread drew into the GUI's image"
kill -TERM "$helvik_pid"
wait "$helvik_pid" || fail "Helvik ended with status $?"
grep -qa "Program ended by signal 15" helvik.log || fail "no orderly end"
echo "PASS: screenshots in $PWD"
