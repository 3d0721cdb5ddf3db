#!/usr/bin/env bash
# The operator-panel instance's window under a real X server, looked at from
# outside: run inside xvfb-run with Helvik, the bus peer playing App, the
# Trevo test peer, the rig's SYSCONF.TXT, the folder of the simulated bus
# library and a work folder.
#
#   xvfb-run -a -s "-screen 0 1400x768x24" xvfb_opsim_test.sh \
#       <Helvik> <app_bus_peer> <trevo_peer> <SYSCONF.TXT> <library folder> <folder>
#
# "Helvik -OpSim" opens its window "OP Panel Simulator" beside a headless
# full Helvik that masters the net, with App played by the bus peer. The
# Trevo peer, on the same namespace, plays App's part for the first
# decoder (node 88): it sets up its keys, starts it and reads its key frames
# (identifier 0x2D8), which the SYNC of the App peer brings. A mouse press
# on a key button of operator panel 0 sets the key's bit in the next key
# frames, the release clears it. The screenshots stay in the work folder.
set -euo pipefail
. "$(dirname "$0")/xvfb_helpers.sh"
helvik=$1
app_peer=$2
trevo_peer=$3
sysconf=$4
libraries=$5
work=$6
rm -rf "$work"
mkdir -p "$work/Helvik/Helvik" "$work/OpSim" "$work/app" "$work/bus"
cp "$sysconf" "$work/Helvik/Helvik/SYSCONF.TXT"
# The simulators' string tables lie beside the rig's SYSCONF.TXT.
mkdir -p "$work/OpSim/OpSim"
for table in ENG_TBL.TXT SWE_TBL.TXT; do
    cp "$(dirname "$sysconf")/$table" "$work/Helvik/Helvik/$table"
    cp "$(dirname "$sysconf")/$table" "$work/OpSim/OpSim/$table"
done
cd "$work"

export TREVO_NAMESPACE="helvikopsim$$"
test_space "$TREVO_NAMESPACE"
export LD_LIBRARY_PATH="$libraries${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
export ASAN_OPTIONS=detect_leaks=0

fail_logs=(opsim.log helvik.log app.log bus/out)
wait_tries=400
take_test_ports

pids=()
cleanup() {
    stop_processes "${pids[@]}"
    remove_test_spaces
}
trap cleanup EXIT

(cd OpSim && exec env SDL_RENDER_DRIVER=software "$helvik" -OpSim -hvkport="$(test_port)" > ../opsim.log 2>&1) &
opsim_pid=$!
pids+=("$opsim_pid")
# The master sends the configuration once: the panel instance listens
# before the master starts. Its console redraws its lines; its start-up
# mailbox exists once a "Processes = " line counts a mailbox more than
# the first.
listening() {
    local counts
    counts=$(grep -aoE 'mailboxes = [0-9]+' opsim.log 2>/dev/null | sed 's/.* //' | sort -un | wc -l || true)
    [ "${counts:-0}" -ge 2 ]
}
retry 400 0.05 listening || fail "the panel instance never waited for its configuration"

(cd Helvik && exec "$helvik" -headless -hvkport="$(test_port 3)" > ../helvik.log 2>&1) &
pids+=("$!")
wait_for "I'm the net master" helvik.log
(cd app && exec "$app_peer" > ../app.log 2>&1) &
pids+=("$!")

start_bus_peer "$trevo_peer"
pids+=("$bus_peer_pid")
echo "connect MAIN/0" >&3
wait_for '^handle [0-9]+$' bus/out
bus=$(sed -n 's/^handle //p' bus/out | head -1)
echo "init $bus print" >&3
wait_for '^init ' bus/out

window=$(find_window "OP Panel Simulator")
# The first decoder's heartbeat (0x758): its module runs. Keys 0 to 24,
# everything but the status on SYNC, then its NMT start.
wait_for "^rx $bus 1880 " bus/out
echo "send $bus 1368 3 020100" >&3
echo "send $bus 1368 3 07aa00" >&3
echo "send $bus 0 2 0158" >&3
wait_for "^rx $bus 728 6 000000000000$" bus/out
import -window "$window" panel.png
# The window opens right of the simulator's (640 wide at the left edge),
# not over it.
place=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Position: \([0-9]*\),.*/\1/p')
[ "${place:-0}" -ge 640 ] || fail "the panel window opens at x ${place:-?}, over the simulator's window"
# The key grid's last column (column 15: the cell at x 580 to 615, y 30)
# is drawn whole: its right part holds the button's frame.
edge=$(convert panel.png -crop 12x35+603+30 +repage -format '%[fx:standard_deviation]' info:)
awk "BEGIN { exit !($edge > 0.05) }" || fail "the panel's last key column is cut off"

# The key of grid row 0, column 7 (machine key 35), bit 11 of the decoder.
key_bus=$bus
press_key "$window" 295 47 000800000000
# The window draws the pressed button (its 35 x 35 cell at x 276, y 30)
# at its next update.
button='35x35+276+30'
drawn() {
    import -window "$window" pressed.png
    pixels_differ "panel.png[$button]" "pressed.png[$button]"
}
retry 100 0.05 drawn || fail "the pressed button is drawn as before"
release_key
exec 3>&-

end_in_order "$opsim_pid" opsim.log "the panel instance"
echo "PASS: screenshots in $PWD"
