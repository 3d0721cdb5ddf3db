#!/usr/bin/env bash
# The README's run command, scripts/run, under a real X server, looked at
# only from outside: run inside xvfb-run with the repository's root, the
# built App and Helvik (one bin folder, the libraries beside them), the
# Trevo test peer and a work folder.
#
#   xvfb-run -a -s "-screen 0 1400x768x24" xvfb_run_command_test.sh \
#       <repository> <App> <Helvik> <trevo_peer> <folder>
#
# scripts/run starts the programs already built (KALDER_NO_BUILD) with its
# run folder in the work folder: "Helvik -OpSim" with its window "OP Panel
# Simulator", Helvik, the net master, with its window, and App as module 0.
# The test reads their consoles, the bus through the Trevo peer on the same
# namespace (the main net, the boom net and display 0's net), Helvik's
# request protocol (4590) and status (4591) ports, and App's request channel
# (4490). An input locked and set through the request protocol (the
# emergency stop, left released) is App's input, an output written in App
# (the horn) Helvik's. A click with xdotool on the allocation key of
# operator panel 0 in the panel window takes the machine to mode 2, and the
# key's LED that App lights is drawn on the button. Killed, App leaves
# Helvik running and serving, without a module error, and its SYNC stops.
# Ctrl-C (SIGINT to the script's process group) then ends the simulators
# and the script; started again, Ctrl-C ends all three. While the first run
# goes on, a second one in its run folder and --app-only beside its App are
# refused, naming the first.
#
# The programs' ports are fixed: the test runs in a network namespace of
# its own where it may, and otherwise waits for the ports to be free. The
# screenshots and the logs stay in the work folder.
set -euo pipefail
. "$(dirname "$0")/xvfb_helpers.sh"
top=$1
app=$2
helvik=$3
trevo_peer=$4
work=$5

own_network "$0" "$@"

enter_run_work "$app" "$helvik" "$work" bus

export TREVO_NAMESPACE="kalderrun$$"
export PELLAN_NAMESPACE="kalderrun$$"
test_space "$TREVO_NAMESPACE"
test_space "$TREVO_NAMESPACE"again

fail_logs=(run.log run/opsim/OpSim.log run/helvik/Helvik.log bus/out again.log)
wait_tries=600

# The consoles redraw their numbered lines ("<n>:<text>") in a frame:
# console_lines <log> [after] gives each line once, those numbered above
# after (0) only.
console_lines() {
    tr '\r' '\n' < "$1" | LC_ALL=C sed -n 's/^[^0-9]\{0,4\}\([0-9][0-9]*:.*\)$/\1/p' |
        LC_ALL=C awk -F: -v after="${2:-0}" '$1 + 0 > after { sub(/ *\342\224\202 *$/, ""); if (!seen[$1]++) print }'
}
last_console_line() { console_lines "$1" | cut -d: -f1 | sort -n | tail -1; }


# The processes of the process group, as "pid name" ("OpSim" for Helvik -OpSim).
group_members() {
    local stat pid rest pgrp
    for stat in /proc/[0-9]*/stat; do
        { read -r pid rest < "$stat"; } 2> /dev/null || continue
        rest=${rest#*) }
        read -r _ _ pgrp _ <<< "$rest"
        if [ "$pgrp" = "$1" ]; then
            local name
            name=$(basename "$(readlink "/proc/$pid/exe" 2> /dev/null || true)")
            if [ "$name" = Helvik ] && tr '\0' ' ' < "/proc/$pid/cmdline" | grep -q -- '-OpSim'; then
                name=OpSim
            fi
            echo "$pid $name"
        fi
    done
}
member() { group_members "$1" | awk -v n="$2" '$2 == n { print $1; exit }'; }
group_ended() { [ -z "$(group_members "$1")" ]; }

rig_ports_free

run_group=
cleanup() {
    end_run_group
    [ -z "${bus_peer_pid:-}" ] || stop_processes "$bus_peer_pid"
    remove_test_spaces
}
trap cleanup EXIT

# The README's command is given the build folder relative to the working
# folder, as a user in the repository would.
relative_build=$(realpath --relative-to=. "$build")
# interrupt_run: Ctrl-C, SIGINT to the script's process group; everything
# in it ends.
interrupt_run() {
    kill -INT -- "-$run_group"
    retry 400 0.05 group_ended "$run_group" || fail "still running after Ctrl-C: $(group_members "$run_group")"
    run_group=
    exec 4>&-
}
start_run "$relative_build" run run.log

wait_for "I'm the net master" run/helvik/Helvik.log 1200

# The bus peer: the main net, the boom net and display 0's net ("net1").
start_bus_peer "$trevo_peer"
connect() {  # net -> handle
    local before
    before=$(grep -c '^handle ' bus/out || true)
    echo "connect $1" >&3
    for _ in $(seq 1 200); do
        [ "$(grep -c '^handle ' bus/out || true)" -gt "$before" ] && break
        sleep 0.05
    done
    local handle
    handle=$(grep '^handle ' bus/out | sed -n "$((before + 1))p" | cut -d' ' -f2)
    [ -n "$handle" ] && [ "$handle" != 65535 ] || fail "no connection to $1"
    echo "init $handle print" >&3
    echo "$handle"
}
main=$(connect MAIN/0)
boom=$(connect BOOM/0)
display=$(connect net1)
[ -n "$main" ] && [ -n "$boom" ] && [ -n "$display" ] || exit 1

# The consoles.
for text in "KalderMachine IO Table!" "Server mode at port=4590" "System started"; do
    wait_for "$text" run/helvik/Helvik.log 1200
done
for text in "Configuration loaded with CfgId = [0-9]+ " "System start command received" "System started"; do
    wait_for "$text" run.log 1200
done

# A second run in the run folder is refused at once, naming the first, and
# leaves the first's logs and process id file alone; --app-only beside the
# running App says that an App runs there.
helvik_started=$(cat run/helvik/Helvik.pid)
again() {
    KALDER_BUILD=$build KALDER_NO_BUILD=1 KALDER_RUN_DIR=run "$top/scripts/run" "$@" < /dev/null 2>&1
}
if second=$(again); then fail "a second run in the run folder started: $second"; fi
grep -q "another scripts/run (process $run_group) runs in the run folder $work/run" <<< "$second" ||
    fail "the second run said: $second"
if second=$(again --app-only); then fail "--app-only beside the running App started: $second"; fi
grep -q "an App (process $(member "$run_group" App)) already runs in $work/run/app" <<< "$second" ||
    fail "--app-only beside the running App said: $second"
[ "$(cat run/helvik/Helvik.pid)" = "$helvik_started" ] && grep -qa "I'm the net master" run/helvik/Helvik.log ||
    fail "the second run touched the first's files"

# The bus: module 10's heartbeat (0x770) and App's (module 0, node 96:
# 0x760) in the operational state, App's SYNC (0x080), the rig's I/O
# modules answering SYNC with their input frames (the central IoT2 units
# on nodes 32, 34 and 35, the boom's IoT2 units on nodes 32 to 36 and its
# resolver on node 8), the length sensor "Len" (node 50 of the boom net,
# 0x1B2) started and sending, the engine's J1939 frames on display 0's net.
wait_for "^rx $main 1904 1 05$" bus/out
wait_for "^rx $main 1888 1 05$" bus/out 1200
syncs() { grep -c "^rx $main 128 " bus/out || true; }
# unanswered <handle> <identifiers>: those that followed fewer than 5 of
# the net's SYNCs.
unanswered() {
    local handle=$1
    shift
    awk -v h="$handle" -v list="$*" '
        BEGIN { n = split(list, ids, " "); for (i = 1; i <= n; i++) wanted[ids[i]] = 1 }
        $1 == "rx" && $2 == h {
            if ($3 == 128) { synced = 1; split("", seen) }
            else if (synced && ($3 in wanted) && !($3 in seen)) { seen[$3] = 1; count[$3]++ }
        }
        END { for (i = 1; i <= n; i++) if (count[ids[i]] < 5) printf "%s ", ids[i] }' bus/out
}
answered() {
    missing="$(unanswered "$main" 416 418 419)$(unanswered "$boom" 392 416 417 418 419 676)"
    [ -z "$missing" ]
}
retry 400 0.05 answered || fail "no input frames after SYNC from $missing"
wait_for "^rx $boom 434 " bus/out 1200
wait_for "^rx $display [0-9]+ 8 " bus/out

# The request protocol.
exec 5<> /dev/tcp/127.0.0.1/4591
printf '$0130:*0000\r\n' >&5
IFS= read -r -t 10 status <&5 || fail "no status reply on 4591"
[ "${status%$'\r'}" = '$01B0:READY*0000' ] || fail "status reply: $status"
exec 5>&-

open_requests
stop=$(signal EMERGENCY_STOP)
horn=$(signal HORN)
[ -n "$stop" ] && [ -n "$horn" ] || fail "the list lacks the emergency stop or the horn: ${list:0:2000}"
values=$(hvk_ask '$0137:-1,-1,ALL*0000' '$01B7:') || fail "no values of all signals"
for item in EMERGENCY_STOP HORN THRUST_CYL_FEED_DOWN DRIVE_OIL_FLOW; do
    name=$(signal "$item" | cut -d, -f4)
    [ -n "$name" ] && grep -q ",$name," <<< "$values" || fail "the values lack $item"
done

# App's request channel, read with ota_value and wait_for_ota; a write has
# no reply, so ota_set <item> <type> <value> <read back> writes until the
# item reads back so.
wait_for "Server mode at port=4490" run.log
exec 7<> /dev/tcp/127.0.0.1/4490
ota_set() {
    local value
    for _ in $(seq 1 20); do
        printf '$0110:0,%s,0,%s,%s,*0000\r\n' "$1" "$2" "$3" >&7
        sleep 0.3
        value=$(ota_value "$1" || true)
        [ "$value" = "$4" ] && return 0
    done
    fail "App's $1 reads '$value' after writing $3"
}

# The emergency stop locked and set through the request protocol, pressed
# (0) then released (1), as App's raw input reads it.
[ "$(hvk_ask "\$0135:0001,$stop,1*ABCD" '$01b5:')" = '$01b5:ACK*ABCD' ] || fail "the lock was refused"
for state in 0 1; do
    [ "$(hvk_ask "\$0138:0001,$stop,$state.000000e+000*ABCD" '$01b8:')" = '$01b8:ACK*ABCD' ] ||
        fail "the set was refused"
    wait_for_ota DBI_INP_R_EMERGENCY_STOP "0$state" 100
done
# An output written in App: the horn, in Helvik's next values.
for state in 1 0; do
    ota_set DBI_OUT_R_HORN 62 "$state" "0$state"
    shown=
    for _ in $(seq 1 100); do
        shown=$(value_of "$horn" "$(hvk_ask "\$0137:$horn*ABCD" '$01B7:' || true)")
        [ "$shown" = "$state.000000e+000" ] && break
        sleep 0.2
    done
    [ "$shown" = "$state.000000e+000" ] || fail "the horn shows '$shown', not $state"
done

# The panel window: the allocation key (decoder 88's key 0, machine key 32)
# at grid row 0, column 4 of operator panel 0: its 35 x 35 cell at x 162,
# y 30, its LED the 5 x 5 square at its top left corner, grey (90, 90, 90)
# while off and green (0, 255, 0) while on.
window=$(find_window "OP Panel Simulator")
# There is no window manager: Helvik's window "IO Simulator", raised for
# its screenshot, is then moved off the panel window, which is raised.
for other in $(xdotool search --name '^IO Simulator$' || true); do
    xdotool windowraise "$other"
    sleep 0.5
    import -window "$other" helvik.png
    xdotool windowmove "$other" 640 0
done
[ -f helvik.png ] || fail "no window named IO Simulator"
xdotool windowraise "$window"
# led_shows <colour> <screenshot>: the window's screenshot shows the key's
# LED in the colour ("r,g,b"); shown is the colour it shows.
led_shows() {
    import -window "$window" "$2"
    shown=$(convert "$2" -format '%[fx:round(255*p{166,34}.r)],%[fx:round(255*p{166,34}.g)],%[fx:round(255*p{166,34}.b)]' info:)
    [ "$shown" = "$1" ]
}
retry 100 0.1 led_shows 90,90,90 before.png || fail "the panel shows the key's LED in $shown, not off"
key_bus=$main
press_key "$window" 181 47 000100000000
# Held for a few key frames, then released.
before=$(key_frames)
held() { [ "$(key_frames)" -ge $((before + 3)) ]; }
retry 100 0.05 held || true
release_key
wait_for_ota DBI_KM_MACHINE_MODE 00000002 100
# The LED that App lights for the key, drawn on the button.
retry 100 0.1 led_shows 0,255,0 allocated.png || fail "the key's LED is drawn in $shown, not on"
exec 7>&-

# App killed: Helvik runs on and serves, its heartbeat goes on, the
# master tells that App is gone, and it reports no module error (a failed
# check, a module taken out of the configuration, another module lost, a
# lost frame). The SYNC was App's: it stops.
app_pid=$(member "$run_group" App)
helvik_pid=$(member "$run_group" Helvik)
opsim_pid=$(member "$run_group" OpSim)
[ -n "$app_pid" ] && [ -n "$helvik_pid" ] && [ -n "$opsim_pid" ] || fail "not all three run: $(group_members "$run_group")"
helvik_lines=$(last_console_line run/helvik/Helvik.log)
kill -KILL "$app_pid"
wait_for "App ended with status 137; the simulators keep running" run.log
wait_for "SystemStarterProcess: Disconnect App1" run/helvik/Helvik.log
beats() { grep -c "^rx $main 1904 1 05$" bus/out || true; }
last_syncs=$(syncs)
first_beats=$(beats)
beating() { [ "$(beats)" -ge $((first_beats + 3)) ]; }
retry 100 0.05 beating || fail "module 10's heartbeat stopped"
[ "$(syncs)" = "$last_syncs" ] || fail "SYNC goes on without App"
kill -0 "$helvik_pid" 2> /dev/null || fail "Helvik ended with App"
exec 5<> /dev/tcp/127.0.0.1/4591
printf '$0130:*0000\r\n' >&5
IFS= read -r -t 10 status <&5 || fail "no status reply on 4591 after App's end"
[ "${status%$'\r'}" = '$01B0:READY*0000' ] || fail "status reply after App's end: $status"
exec 5>&-
[ "$(value_of "$stop" "$(hvk_ask "\$0137:$stop*ABCD" '$01B7:' || true)")" = 1.000000e+000 ] ||
    fail "the request protocol no longer answers"
exec 6>&-
errors=$(console_lines run/helvik/Helvik.log "$helvik_lines" |
    grep -aE "ASSERT: |in SystemConfiguration|from SystemConfiguration|Disconnect |Can\([0-9]+\)" |
    grep -av "Disconnect App1" || true)
[ -z "$errors" ] || fail "Helvik reported after App's end: $errors"

# Ctrl-C: the script ends the simulators and itself.
interrupt_run
for log in run/helvik/Helvik.log run/opsim/OpSim.log; do
    grep -qa "Program ended by signal" "$log" || fail "no orderly end in $log"
done
exec 3>&-

# Ctrl-C while App runs ends all three, on a bus of their own.
export TREVO_NAMESPACE="kalderrun$$again"
export PELLAN_NAMESPACE="kalderrun$$again"
start_run "$relative_build" "$work/again" again.log
wait_for "System started" again.log 1200
interrupt_run
for log in again.log again/helvik/Helvik.log again/opsim/OpSim.log; do
    grep -qa "Program ended by signal" "$log" || fail "no orderly end in $log"
done
! grep -qa "the simulators keep running" again.log ||
    fail "after Ctrl-C the run said the simulators keep running: $(grep -a "keep running" again.log)"
echo "PASS: screenshots and logs in $PWD"
