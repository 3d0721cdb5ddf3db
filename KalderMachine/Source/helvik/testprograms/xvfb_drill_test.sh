#!/usr/bin/env bash
# A hole drilled from the operator-panel window on the rig as scripts/run
# ships it: run inside xvfb-run with the repository's root, the built App
# and Helvik (one bin folder, the libraries beside them) and a work folder.
#
#   xvfb-run -a -s "-screen 0 1400x768x24" xvfb_drill_test.sh <repository> <App> <Helvik> <folder>
#
# scripts/run starts the programs already built (KALDER_NO_BUILD) in a new
# run folder, which takes the shipped parameter set and control variables.
# The test then does what the README's walk-through tells a person: plain
# clicks on the panel window's keys (allocation, drive motor, thrust motor,
# set-up mode, drilling mode), the drill lever chosen and dragged, first
# sideways (the rotation), then up (the feed). It reads App's items through
# the request channel (4490) and the simulator's outputs through the request
# protocol (4590), and writes nothing through either, but the emergency stop,
# held pressed through the request protocol at the end as an operator's hand
# presses it: the drill stops. Before that the lever's third axis stops it
# and it is started again. Ctrl-C ends the run.
#
# The programs' ports are fixed: the test runs in a network namespace of its
# own where it may, and otherwise waits for the ports to be free. Its bus and
# serial lines are its own (TREVO_NAMESPACE, PELLAN_NAMESPACE); what they
# leave in /dev/shm is removed at the end. The screenshots and the logs stay
# in the work folder.
set -euo pipefail
. "$(dirname "$0")/xvfb_helpers.sh"
top=$1
app=$2
helvik=$3
work=$4

own_network "$0" "$@"

enter_run_work "$app" "$helvik" "$work"

space="kalderdrill$$"
test_space "$space"
export TREVO_NAMESPACE=$space
export PELLAN_NAMESPACE=$space

fail_logs=(run.log run/app/parameters.log run/opsim/OpSim.log run/helvik/Helvik.log)
wait_tries=2400

rig_ports_free

run_group=
cleanup() {
    end_run_group
    remove_test_spaces
}
trap cleanup EXIT

start_run "$build" "$work/run" run.log

wait_for "System started" run.log
# The parameter set written, up to the service set-up's last line.
wait_for "^DBI_IGNORE_STINGERS_AT_DRILLING 0 0 = 1$" run/app/parameters.log
! grep -q "write-parameters:" run/app/parameters.log || fail "the parameter set was not written whole"

# App's request channel, read with ota_value and wait_for_ota.
exec 7<> /dev/tcp/127.0.0.1/4490

# The simulator's outputs through the request protocol.
open_requests
output() {  # item name: its value
    local place
    place=$(signal "$1")
    value_of "$place" "$(hvk_ask "\$0137:$place*ABCD" '$01B7:')"
}
flow_and_feed() { [ "$(output DRIVE_OIL_FLOW)" != 0.000000e+000 ] && [ "$(output THRUST_CYL_FEED_DOWN)" = 1.000000e+000 ]; }
all_off() {
    local item
    for item in DRIVE_OIL_FLOW THRUST_CYL_FEED_DOWN THRUST_CYL_FEED_UP; do
        [ "$(output "$item")" = 0.000000e+000 ] || return 1
    done
}

# The panel window of operator panel 0: its lever group at (10, 10) (the
# two-axis field 90 x 90, its middle at (55, 55), 37 pixels of travel each
# way; the lever's choice below it), its keys from (10, 30) on, in cells of
# 38 pixels, 35 wide.
window=$(find_window "OP Panel Simulator")
for other in $(xdotool search --name '^IO Simulator$' || true); do
    xdotool windowmove "$other" 700 0
done
xdotool windowraise "$window"
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
key_at() { click $((10 + 38 * $2 + 17)) $((30 + 38 * $1 + 17)); }
# drag x y x y: pressed at the first point, moved to the second in steps,
# released there.
drag() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    local step
    for step in 1 2 3 4 5 6; do
        xdotool mousemove --window "$window" $(($1 + ($3 - $1) * step / 6)) $(($2 + ($4 - $2) * step / 6))
    done
    xdotool mouseup 1
}
# flick x y x y: pressed at the first point, moved to the second in one
# motion, released there: a quick drag.
flick() { xdotool mousemove --window "$window" "$1" "$2" mousedown 1 mousemove --window "$window" "$3" "$4" mouseup 1; }
import -window "$window" panel.png

# The keys, each a plain click: allocation (row 0, column 4), drive motor
# (0, 5), thrust motor (0, 6), set-up mode (5, 8), drilling mode (6, 8).
key_at 0 4
wait_for_ota DBI_KM_MACHINE_MODE 00000002
# App takes the levers once the decoders' frames reach it, some seconds
# after its start; until then they read as not centred and a motor key is
# refused.
wait_for_ota DBI_LEV_OP_IS_CENTERED 01
key_at 0 5
wait_for_ota DBI_HYDDRIVE_RUNNING 01
key_at 0 6
wait_for_ota DBI_THRUST_MOTOR_RUNNING 01
wait_for_ota DBI_LUBE_MOTOR_RUNNING 01
key_at 5 8
wait_for_ota DBI_KM_MACHINE_MODE 00000003
key_at 6 8
wait_for_ota DBI_KM_MACHINE_MODE 00000004

# The drill lever "Drill BaseSting" chosen (its round button, the first
# below the X, Y and Z lines, at (10, 155), 15 pixels square); flicked left
# past the field's edge in one motion, its rotation axis forward to the end
# of its travel: the drill rotates. Then from there up, its feed axis
# forward and the rotation axis back in its middle: the feed goes down,
# the drive oil flows and the hole grows.
click 17 162
flick 55 55 2 55
wait_for_ota DBI_DRILLING_ACTIVE 01
drag 25 55 55 22
retry 150 0.2 flow_and_feed ||
    fail "the rig's drive oil flow is $(output DRIVE_OIL_FLOW), its feed down $(output THRUST_CYL_FEED_DOWN)"
hole=$(ota_value DBI_HOLE_LENGTH_M) || fail "no hole length"
grown() { awk -v a="$(ota_value DBI_HOLE_LENGTH_M || echo 0)" -v b="$hole" 'BEGIN { exit !(a > b + 0.001) }'; }
retry 150 0.2 grown || fail "the hole stays at $hole m"
import -window root drilling.png

# The drilling holds on by itself: the knob put back in the middle, the
# feed goes on. Pushed up once more and put back, the knob stops the feed;
# the rotation keeps on. The third axis (the bar right of the field, its
# middle at (120, 55)) pushed up stops the rotation; the bar is put back in
# its middle. Then the drill is started again as above.
double_click() { xdotool mousemove --window "$window" "$1" "$2" click --repeat 2 --delay 80 1; }
double_click 55 55
wait_for_ota DBI_OUT_R_THRUST_CYL_FEED_DOWN 01
hole=$(ota_value DBI_HOLE_LENGTH_M) || fail "no hole length"
retry 150 0.2 grown || fail "the hole stays at $hole m with the knob in the middle"
drag 55 55 55 22
wait_for_ota DBI_OUT_R_THRUST_CYL_FEED_DOWN 00
double_click 55 55
ota_shows DBI_DRILLING_ACTIVE 01 || fail "the rotation stopped with the feed"
drag 120 55 120 15
wait_for_ota DBI_DRILLING_ACTIVE 00
retry 150 0.2 all_off || fail "the rig's drive oil flow is $(output DRIVE_OIL_FLOW), its feed down $(output THRUST_CYL_FEED_DOWN)"
double_click 120 55
# The idle drill waits for the lever let go before it takes a new command:
# the third axis read back in its middle (every lever's) before the knob moves.
z_centred() {
    local element z
    for element in 0 1 2 3; do
        z=$(ota_value DBI_LEVER_V_Z "$element") || return 1
        awk -v z="$z" 'BEGIN { exit !(z + 0 == 0) }' || return 1
    done
}
retry 150 0.2 z_centred || fail "App's lever stays off its middle: $(ota_value DBI_LEVER_V_Z || true)"
drag 55 55 25 55
wait_for_ota DBI_DRILLING_ACTIVE 01
drag 25 55 55 22
retry 150 0.2 flow_and_feed ||
    fail "drilling again, the rig's drive oil flow is $(output DRIVE_OIL_FLOW), its feed down $(output THRUST_CYL_FEED_DOWN)"

# The emergency stop held pressed (its contact open) through the request
# protocol: the machine takes it and the drill stops.
stop=$(signal EMERGENCY_STOP)
[ -n "$stop" ] || fail "no emergency stop in the signal list"
[ "$(hvk_ask "\$0135:0001,$stop,1*ABCD" '$01b5:')" = '$01b5:ACK*ABCD' ] || fail "the lock was refused"
[ "$(hvk_ask "\$0138:0001,$stop,0.000000e+000*ABCD" '$01b8:')" = '$01b8:ACK*ABCD' ] || fail "the set was refused"
wait_for_ota DBI_EMERGENCY_STOP_ACTIVATED 01
wait_for_ota DBI_DRILLING_ACTIVE 00
retry 150 0.2 all_off || fail "the rig's drive oil flow is $(output DRIVE_OIL_FLOW), its feed down $(output THRUST_CYL_FEED_DOWN)"
exec 6>&- 7>&-

# Ctrl-C ends all three.
kill -INT -- "-$run_group"
retry 400 0.05 group_gone "$run_group" || fail "the run goes on after Ctrl-C"
run_group=
for log in run.log run/helvik/Helvik.log run/opsim/OpSim.log; do
    grep -qa "Program ended by signal" "$log" || fail "no orderly end in $log"
done
echo "PASS: screenshots and logs in $PWD"
