#!/usr/bin/env bash
# Helvik's window under a real X server, looked at from outside as a person
# would: run inside xvfb-run with Helvik, the GUI window peer, the rig's
# SYSCONF.TXT, the folder of the simulated bus library and a work folder.
#
#   xvfb-run -a -s "-screen 0 1024x768x24" xvfb_helvik_test.sh \
#       <Helvik> <gui_window_peer> <SYSCONF.TXT> <library folder> <folder>
#
# Helvik starts alone on a bus of its own and opens its window "IO
# Simulator" once its nets are built, showing its main menu: its frame
# must differ from the screen surface of the GUI window peer (a GUI
# process with an empty table, run headless), which dumps it as the
# reference. A click on the main menu's first button opens the central
# net's menu, one on its first group that group's I/O table, Escape typed
# on the window goes back each step, F1 (no operator panel)
# leaves the main menu shown, and a command of the right button's popup
# reaches Helvik's GUI process (its mail-id log). The clock at the top of
# the menus is left out of every comparison. The screenshots stay in the
# work folder.
set -euo pipefail
. "$(dirname "$0")/xvfb_helpers.sh"
helvik=$1
peer=$2
sysconf=$3
libraries=$4
work=$5
rm -rf "$work"
mkdir -p "$work/Helvik/Helvik/Slot1" "$work/peer"
cp "$sysconf" "$work/Helvik/Helvik/SYSCONF.TXT"
# The simulator's string tables lie beside the rig's SYSCONF.TXT.
for table in ENG_TBL.TXT SWE_TBL.TXT; do
    cp "$(dirname "$sysconf")/$table" "$work/Helvik/Helvik/$table"
done
# The GUI process's mail-id log, on Helvik's disk 2.
printf '\r\n' > "$work/Helvik/Helvik/Slot1/GuiPLog.req"
log=$work/Helvik/Helvik/Slot1/GuiPLog1.txt
cd "$work"

fail_logs=(helvik.log)
wait_tries=200
take_test_ports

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

test_space "helvikxvfb$$"
(cd Helvik && exec env TREVO_NAMESPACE="helvikxvfb$$" LD_LIBRARY_PATH="$libraries${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" \
    ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software "$helvik" -hvkport="$(test_port)" \
    > ../helvik.log 2>&1) &
helvik_pid=$!
cleanup() {
    stop_processes "$helvik_pid"
    remove_test_spaces
}
trap cleanup EXIT

# Without App on the bus the master waits for the modules' alive messages
# before it builds its nets and opens the window.
window=$(find_window "IO Simulator")
[ "$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')" = "640x480" ] || fail "client area"

# Below the date, time and caption line, which change every second.
region='640x435+0+45'
same() {  # two screenshots agree below the clock line
    ! pixels_differ "$1[$region]" "$2[$region]"
}
shows() {  # expected (same|differs) image: the window's screenshot now
    import -window "$window" window.png
    if [ "$1" = same ]; then same window.png "$2"; else ! same window.png "$2"; fi
}
comes_to() {  # expected (same|differs) image; the window must come to it (a loaded
    # machine may take seconds to draw what a click or key asked for)
    retry 300 0.05 shows "$1" "$2"
}
comes_to differs reference.png || fail "the main menu is not drawn: the frame equals an empty GUI's"
sleep 0.5
import -window "$window" main-menu.png

# The main menu's first entry, "Central Net", opens menu 4000.
xdotool mousemove --window "$window" 185 75
xdotool click 1
# The log is written in steps of eleven ids; the update ticks (-1, every
# 250 ms) fill them.
wait_for '^-133' "$log" 200
comes_to differs main-menu.png || fail "the click on Central Net opened no menu"
sleep 0.5
import -window "$window" net-menu.png
# Its first group's I/O table, with the live values of the simulated items.
xdotool mousemove --window "$window" 52 79
xdotool click 1
comes_to differs net-menu.png || fail "the click on the first group opened no I/O table"
sleep 0.5
import -window "$window" io-table.png
# Ticking the first row's Override box (its sent value becomes the set
# value) leaves the rest of the row as it was: the name and the texts
# right of the boxes, and the set value's field, which then looks like the
# next row's (both hold 0, neither has the focus).
xdotool mousemove --window "$window" 336 88
xdotool click 1
comes_to differs io-table.png || fail "the Override box was not ticked"
sleep 0.5
import -window "$window" override.png
for part in 180x22+0+77 222x22+400+77; do
    ! pixels_differ "io-table.png[$part]" "override.png[$part]" || fail "ticking Override changed the row's texts ($part)"
done
convert override.png -crop 70x22+250+77 +repage first-set.png
convert override.png -crop 70x22+250+102 +repage second-set.png
! pixels_differ first-set.png second-set.png || fail "ticking Override garbled the set value's field"
xdotool click 1
xdotool key --window "$window" Escape
wait_for '^-102' "$log" 200
comes_to same net-menu.png || fail "Escape did not go back to the net menu"
# The digital inputs and the outputs of the first module.
for page in 352:79:digital-inputs 52:117:outputs; do
    import -window "$window" net-menu.png
    xdotool mousemove --window "$window" "${page%%:*}" "$(echo "$page" | cut -d: -f2)"
    xdotool click 1
    comes_to differs net-menu.png || fail "the ${page##*:} group opened no I/O table"
    sleep 0.5
    import -window "$window" "${page##*:}.png"
    xdotool key --window "$window" Escape
    # Back on the net menu, where the focus now stands on the group.
    comes_to differs "${page##*:}.png" || fail "Escape did not leave the ${page##*:} table"
    sleep 0.5
done
xdotool key --window "$window" Escape
comes_to same main-menu.png || fail "Escape did not go back to the main menu"
# The rig's main menu: Central Net, Disp no 1, Control Variables (y 160),
# Modules (y 210), Console (y 260, below).
for page in 175:control-variables 225:modules; do
    xdotool mousemove --window "$window" 185 "${page%%:*}"
    xdotool click 1
    comes_to differs main-menu.png || fail "the ${page#*:} entry opened no menu"
    sleep 0.5
    import -window "$window" "${page#*:}.png"
    xdotool key --window "$window" Escape
    # Back on the main menu, where the focus now stands on the entry.
    comes_to differs "${page#*:}.png" || fail "Escape did not leave the ${page#*:} menu"
    sleep 0.5
    import -window "$window" main-menu.png
done
# The console takes a command at once, without a click: its edit has the
# focus when the page opens. Return starts the line, typing starts it too;
# the command's lines appear in the view above.
xdotool mousemove --window "$window" 185 275
xdotool click 1
comes_to differs main-menu.png || fail "the console entry opened no menu"
sleep 0.5
import -window "$window" console.png
view='570x300+20+60'
xdotool mousemove --window "$window" 600 470
xdotool key --window "$window" Return
xdotool type --window "$window" --delay 50 help
sleep 0.5
import -window "$window" console-typed.png
pixels_differ "console.png[570x50+20+370]" "console-typed.png[570x50+20+370]" ||
    fail "the typed command is not shown in the edit"
xdotool key --window "$window" Return
# The view's dark text pixels.
ink() {
    local count
    count=$(convert "$1" -crop "$view" +repage -threshold 50% -negate -format '%[fx:mean*w*h]' info:)
    echo "${count%.*}"
}
# The view is cleared before the command's lines are drawn into it, so a
# shot may catch it empty: wait for the lines.
helped() {
    import -window "$window" console-help.png
    pixels_differ "console.png[$view]" "console-help.png[$view]" && [ "$(ink console-help.png)" -gt 500 ]
}
if ! retry 300 0.05 helped; then
    pixels_differ "console.png[$view]" "console-help.png[$view]" ||
        fail "the command added nothing to the console view"
    fail "the console view is blank"
fi
xdotool key --window "$window" Escape
comes_to differs console-help.png || fail "Escape did not leave the console"
sleep 0.5
import -window "$window" main-menu.png

xdotool key --window "$window" F1
wait_for '^-104' "$log" 200
comes_to same main-menu.png || fail "F1 without operator panels left the main menu"

# The right button's popup is drawn over the presented image; its first
# item, "Show&Grid", is just below the click. The chosen command goes to
# the GUI process; once the popup is closed the main menu is back.
xdotool mousemove --window "$window" 320 100
xdotool click 3
comes_to differs main-menu.png || fail "no popup shown"
cp window.png popup.png
xdotool mousemove --window "$window" 320 110
xdotool click 1
wait_for '^-160' "$log" 200
end_in_order "$helvik_pid" helvik.log Helvik
echo "PASS: screenshots in $PWD"
