# Sourced by Helvik's tests under a real X server: reporting, waiting, the
# windows, the screenshots, the test's own ports, the Trevo test peer, the
# operator panels' key frames, the README's run and Helvik's request
# protocol. The test sets first:
#   fail_logs   the logs whose ends a failure shows (an array)
#   wait_tries  how often wait_for looks, 50 ms apart, unless told

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in "${fail_logs[@]}"; do
        echo "--- $log:" >&2
        tail -c 3000 "$log" >&2 || true
    done
    show_rig_threads >&2
    exit 1
}

# show_rig_threads: the call stacks of the threads of App and Helvik in the
# run's process group (run_group), as gdb prints them, where gdb is there:
# what a failure shows of a program that hangs.
show_rig_threads() {
    [ -n "${run_group:-}" ] && [ -x /usr/bin/gdb ] || return 0
    local pid
    for pid in $(pgrep -g "$run_group" -x 'App|Helvik' || true); do
        echo "--- threads of $(tr '\0' ' ' < "/proc/$pid/cmdline" 2> /dev/null) (process $pid):"
        /usr/bin/gdb -batch -nx -p "$pid" -ex 'thread apply all bt 16' 2>&1 | grep -E '^(Thread|#)' || true
    done
}

# take_test_ports: the script takes a block of sixteen ports of its own by
# the rule of the C++ tests (testPort in ZelBasicTest/TestPorts.h), so that
# tests run side by side never share one. The blocks lie from 20000 up to
# below the automatic client ports; from the block that the script's
# process id chooses on, it takes the first whose lock file it locks
# (flock on the same file as the C++ tests; the descriptor stays open in
# the script's shell and the programs it starts, so the lock goes when
# they have ended) and none of whose ports a TCP or UDP socket holds (ss in
# place of the C++ tests' probe binds). Called once, in the script's own
# shell (not in a command substitution), before test_port.
take_test_ports() {
    local end=32768 first tried blocks
    read -r end _ < /proc/sys/net/ipv4/ip_local_port_range 2> /dev/null || true
    [[ "$end" =~ ^[0-9]+$ ]] || end=32768
    blocks=$(((end - 20000) / 16))
    for ((tried = 0; tried < blocks; tried++)); do
        first=$((20000 + (($$ + tried) % blocks) * 16))
        exec {test_port_lock}>> "${TMPDIR:-/tmp}/kalder-test-port-$first.lock" || continue
        if flock -n "$test_port_lock" && ports_unused "$first"; then
            test_port_first=$first
            return 0
        fi
        exec {test_port_lock}>&-
    done
    fail "no free block of test ports below $end"
}
ports_unused() {
    [ -z "$(ss -Hantu "( sport >= :$1 and sport <= :$(($1 + 15)) )" 2> /dev/null || true)" ]
}

# test_port [offset]: the port at the offset (0 to 15) of the block taken.
test_port() { echo $((test_port_first + ${1:-0})); }

# retry <tries> <seconds> <command>...: runs the command until it succeeds,
# at most tries times, the seconds apart; fails when the last try does.
retry() {
    local tries=$1 delay=$2 try
    shift 2
    for ((try = 1; ; try++)); do
        "$@" && return 0
        [ "$try" -lt "$tries" ] || return 1
        sleep "$delay"
    done
}

has_line() { [ -f "$2" ] && grep -qaE -- "$1" "$2"; }

wait_for() {  # pattern file [tries of 50 ms]
    retry "${3:-$wait_tries}" 0.05 has_line "$1" "$2" || fail "no line matching '$1' in $2"
}

# test_space <name>: the bus namespace (TREVO_NAMESPACE, PELLAN_NAMESPACE)
# of that name is the test's own. It is noted in the suite's list of
# namespaces (the file KALDER_TEST_SPACES names, when CTest runs the test),
# which the check after the suite looks through; remove_test_spaces, called
# by the test's cleanup once its programs are gone, removes what each left
# in /dev/shm: the bus's objects, its semaphores and the instance locks of
# the programs' modules (as HwTest/TestSpaces.h does for the C++ tests).
test_spaces=()
test_space() {
    test_spaces+=("$1")
    [ -z "${KALDER_TEST_SPACES:-}" ] || echo "$1" >> "$KALDER_TEST_SPACES"
}
remove_test_spaces() {
    local space
    for space in "${test_spaces[@]}"; do
        rm -f "/dev/shm/$space."* "/dev/shm/sem.$space."* "/dev/shm/kalder-$space."*
    done
}

# running <pid>: the process is a background job of this shell that has
# not ended. Only such a process is signalled by its id: the id of one
# that has ended is free once the shell has collected it, and may be
# another program's by then (a whole-suite run goes through the machine's
# process ids within minutes).
running() { grep -qx -- "$1" <<< "$(jobs -rp)"; }
ended() { ! running "$1"; }

# stop_processes <pid>...: each of the script's programs that still runs
# asked to end (SIGTERM), killed after 5 s.
stop_processes() {
    local pid
    for pid in "$@"; do ended "$pid" || kill -TERM "$pid" 2>/dev/null || true; done
    for pid in "$@"; do
        retry 100 0.05 ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
    done
}

# end_in_order <pid> <log> <name>: SIGTERM ends the program in order.
end_in_order() {
    ended "$1" || kill -TERM "$1"
    wait "$1" || fail "$3 ended with status $?"
    grep -qa "Program ended by signal 15" "$2" || fail "no orderly end of $3"
}

# find_window <name>: the visible window of that name, waited for.
find_window() {
    local window
    window=$(timeout 110 xdotool search --sync --onlyvisible --name "^$1\$" | head -1 || true)
    [ -n "$window" ] || fail "no window named $1"
    echo "$window"
}

# pixels_differ <image> <image>: the two (regions of) screenshots differ.
pixels_differ() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != "0" ]
}

# start_bus_peer <trevo_peer>: the Trevo test peer, its commands written to
# descriptor 3, its output in bus/out; its process is bus_peer_pid.
start_bus_peer() {
    mkfifo bus/in
    ("$1" < bus/in > bus/out 2>&1) &
    bus_peer_pid=$!
    exec 3> bus/in
}

# The key frames (identifier 0x2D8) of the first decoder on the bus peer's
# handle key_bus. key_frame_after <count> <bytes>: a key frame with the
# bytes comes after the first <count> key frames, within 5 s.
key_frames() { grep -ac "^rx $key_bus 728 " bus/out || true; }
key_frame_seen() {
    grep -a "^rx $key_bus 728 " bus/out | tail -n +$(($1 + 1)) | grep -qa "^rx $key_bus 728 6 $2$"
}
key_frame_after() { retry 100 0.05 key_frame_seen "$1" "$2"; }

# press_key <window> <x> <y> <bytes>: the mouse pressed on the panel key at
# x, y of the window until the key frames carry the bytes. A window that
# has just come up may not take the first press yet: the press is given
# again after a release, slower than a double press (which latches the
# key). release_key: the key leaves the key frames.
press_key() {
    xdotool mousemove --window "$1" "$2" "$3"
    local before
    for _ in 1 2 3 4 5; do
        before=$(key_frames)
        xdotool mousedown 1
        if key_frame_after "$before" "$4"; then return 0; fi
        xdotool mouseup 1
        key_frame_after "$(key_frames)" 000000000000 || true
    done
    fail "the pressed key is not in the decoder's key frames"
}
release_key() {
    local before
    before=$(key_frames)
    xdotool mouseup 1
    key_frame_after "$before" 000000000000 || fail "the released key stays in the decoder's key frames"
}

# own_network "$0" "$@": runs the calling script again in a network
# namespace of its own, its loopback up, where unshare may make one (as
# root, or as the root of a user namespace); otherwise it returns and the
# script goes on here, where rig_ports_free waits for the rig's ports.
own_network() {
    if [ -n "${KALDER_TEST_OWN_NET:-}" ] || ! command -v unshare > /dev/null || ! command -v ip > /dev/null; then
        return 0
    fi
    local own
    for own in "unshare -n" "unshare -rn"; do
        if $own sh -c 'ip link set lo up' 2> /dev/null; then
            export KALDER_TEST_OWN_NET=1
            exec $own sh -c 'ip link set lo up && exec "$0" "$@"' "$@"
        fi
    done
}

# rig_build_folder <app> <helvik>: the build folder of both programs, which
# must stand in one bin folder (the libraries beside them); fails otherwise.
rig_build_folder() {
    local build
    build=$(cd "$(dirname "$1")/.." && pwd)
    [ "$(cd "$(dirname "$2")" && pwd)" = "$build/bin" ] || fail "App and Helvik are not in one bin folder"
    echo "$build"
}

# enter_run_work <app> <helvik> <work folder> [<folder in it>]: the set-up
# of a test of scripts/run: build is the programs' build folder
# (rig_build_folder), the work folder is made anew (with the folder in it)
# and entered, and the programs run without the leak report and with SDL's
# software renderer. The work folder is the test's for the whole run: two
# runs of the test in one build folder (two ctest runs side by side) take
# it in turn, through the lock on "<work folder>.lock", which the script
# and its programs hold until they have ended.
enter_run_work() {
    build=$(rig_build_folder "$1" "$2")
    exec {work_lock}>> "$3.lock"
    flock -w 200 "$work_lock" || fail "the work folder $3 stays in use by another run of this test"
    rm -rf "$3"
    mkdir -p "$3/${4:-}"
    cd "$3"
    export ASAN_OPTIONS=detect_leaks=0
    export SDL_RENDER_DRIVER=software
}

# start_run <build folder> <run folder> <console log>: the README's command
# (scripts/run of the repository's root, top) with the programs already
# built, in a process group of its own (run_group), its console on a line
# that stays open (descriptor 4).
start_run() {
    rm -f console run.pid
    mkfifo console
    (KALDER_BUILD=$1 KALDER_NO_BUILD=1 KALDER_RUN_DIR=$2 \
        exec setsid bash -c 'echo $$ > run.pid; exec "$0"/scripts/run' "$top" < console > "$3" 2>&1) &
    exec 4> console
    wait_for '.' run.pid
    run_group=$(cat run.pid)
}
# end_run_group: the run's process group, where one runs, asked to end and
# killed when it has not ended a second later; for the test's cleanup. The
# group's id is not signalled after the group has ended: another program
# may lead a group of that id by then.
group_gone() { ! kill -0 -- "-$1" 2> /dev/null; }
end_run_group() {
    if [ -n "${run_group:-}" ]; then
        kill -TERM -- "-$run_group" 2> /dev/null || true
        retry 20 0.05 group_gone "$run_group" || kill -KILL -- "-$run_group" 2> /dev/null || true
    fi
}

# open_requests: Helvik's request protocol (4590) opened as descriptor 6,
# its signal list read into list.
open_requests() {
    exec 6<> /dev/tcp/127.0.0.1/4590
    list=$(hvk_ask '$0131:*ABCD' '$01B1:') || fail "no signal list"
}
# hvk_ask <request> <reply start>: the first reply line that starts so.
hvk_ask() {
    printf '%s\r\n' "$1" >&6
    local line deadline=$((SECONDS + 20))
    while [ "$SECONDS" -lt "$deadline" ] && IFS= read -r -t 20 line <&6; do
        line=${line%$'\r'}
        case $line in "$2"*) printf '%s\n' "$line"; return 0 ;; esac
    done
    return 1
}
# signal <item name>: "net,node,B1M,name" of the item's signal in the list
# (entries of 11 fields after the first: type, name, net, node, ...,
# "item name", module text).
signal() {
    awk -v item="\"$1\"" '{
        sub(/^[^,]*,/, ""); sub(/\*[0-9A-Fa-f]*$/, "")
        n = split($0, f, ",")
        for (e = 0; e + 11 <= n; e += 11) if (f[e + 10] == item) { print f[e + 3] "," f[e + 4] ",B1M," f[e + 2]; exit }
    }' <<< "$list"
}
# value_of <signal> <B7 reply>: the quoted value of the signal.
value_of() { grep -o ",${1##*,},[^\"]*\"[^\"]*\"" <<< "$2" | head -1 | sed 's/.*"\(.*\)"/\1/'; }

# The rig's fixed ports: Helvik's 4590 to 4592, App's 4490 and 4491.
rig_ports=(4590 4591 4592 4490 4491)

# rig_ports_free: outside a namespace of its own, waits up to 2 minutes for
# the rig's fixed ports to be free, which another run may hold; fails when
# one stays taken.
port_taken() { (exec 9<> "/dev/tcp/127.0.0.1/$1") 2> /dev/null; }
rig_ports_free() {
    [ -z "${KALDER_TEST_OWN_NET:-}" ] || return 0
    local taken= port
    for _ in $(seq 1 120); do
        taken=
        for port in "${rig_ports[@]}"; do
            if port_taken "$port"; then taken=$port; fi
        done
        [ -z "$taken" ] && return 0
        sleep 1
    done
    fail "port $taken stays taken"
}

# ota_value <item> [element]: the value of App's item (element 0 unless
# given) through its request channel, which the test has opened as
# descriptor 7: the value of the reply "$<sequence>91:index,id,qualifier,
# type,value,*", quotes off. Each read has a sequence number of its own
# (from the process id of the command substitution it runs in), which the
# reply repeats: a late reply to a read given up is not taken for the next
# one's.
ota_value() {
    local tag
    tag=$(printf '%02x' $((BASHPID % 255 + 1)))
    printf '$%s11:0,%s,%s,*0000\r\n' "$tag" "$1" "${2:-0}" >&7
    local line deadline=$((SECONDS + 5))
    while [ "$SECONDS" -lt "$deadline" ] && IFS= read -r -t 5 line <&7; do
        case $line in '$'"$tag"91:*)
            IFS=, read -r _ _ _ _ value _ <<< "${line#*:}"
            value=${value#\"}
            printf '%s\n' "${value%\"}"
            return 0 ;;
        esac
    done
    return 1
}
ota_shows() { [ "$(ota_value "$1" || true)" = "$2" ]; }
# wait_for_ota <item> <value> [tries]: until App's item reads so, 0.2 s
# apart (150 tries unless given).
wait_for_ota() {
    retry "${3:-150}" 0.2 ota_shows "$1" "$2" || fail "App's $1 is '$(ota_value "$1" || true)', not '$2'"
}
