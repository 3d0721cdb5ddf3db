#!/usr/bin/env bash
# The window tests' helpers signal only their own programs that still run.
# Once the shell has collected a program that ended, its process id is free
# and may be another program's, which a signal by that id would hit. In a
# process id namespace of its own, where the next id can be chosen, each
# case lets a job end, starts another program under its id and runs the
# helper that ends the job:
#   stop_processes   (xvfb_helpers.sh)   the running job it is given ends;
#                                        the other program is not signalled
#   the peer's end   (xvfb_peer.sh)      the other program is not signalled
#
#   stale_pid_test.sh <project folder> <work folder>
set -euo pipefail
top=$1
work=$2
if [ -z "${KALDER_OWN_PIDS:-}" ]; then
    if ! unshare -pf --mount-proc sh -c 'echo 1 > /proc/sys/kernel/ns_last_pid' 2> /dev/null; then
        echo "SKIP: no process id namespace whose next id can be chosen"
        exit 77
    fi
    KALDER_OWN_PIDS=1 exec unshare -pf --mount-proc "$0" "$@"
fi
helpers=$top/KalderMachine/Source/helvik/testprograms/xvfb_helpers.sh
peer_helpers=$top/Base/Gfx/testpeers/xvfb_peer.sh
rm -rf "$work"
mkdir -p "$work"
cd "$work"
fail_logs=()
. "$helpers"

# take_over <pid>: a program that is no job of this shell (a sleep) starts
# under the id, which must be free; its id is printed.
take_over() {
    echo $(($1 - 1)) > /proc/sys/kernel/ns_last_pid
    sleep 60 &
    disown $!
    [ "$!" = "$1" ] || fail "the other program got the id $!, not $1"
}
# signalled <pid>: the program has ended, or a SIGTERM waits for it.
signalled() {
    local state mask
    state=$(awk '$1 == "State:" { print $2 }' "/proc/$1/status" 2> /dev/null || true)
    case $state in '' | Z | X) return 0 ;; esac
    mask=$(awk '$1 == "ShdPnd:" { print $2 }' "/proc/$1/status")
    (((16#$mask >> 14) & 1))
}

# stop_processes: a job that runs ends; the id of one that has ended is
# left alone.
sleep 60 &
runs=$!
sleep 0 &
ended_job=$!
wait "$ended_job"
take_over "$ended_job"
stop_processes "$runs" "$ended_job"
running "$runs" && fail "stop_processes left its running job"
signalled "$ended_job" && fail "stop_processes signalled the program that took the id of its ended job"
kill "$ended_job"

# The peer's end: the peer has ended before the script ends; a program
# of its own keeps its input open, so that the quit is written.
cat > peer <<'EOF'
#!/bin/sh
exec 4<&0
sleep 60 <&4 > /dev/null 2>&1 &
echo $! > ../holder.pid
echo ready
EOF
chmod +x peer
(
    . "$peer_helpers" "$work/peer" "$work/peer-work"
    wait "$peer_pid" || true
    take_over "$peer_pid"
    echo "$peer_pid" > ../peer.pid
)
peer_pid=$(cat peer.pid)
signalled "$peer_pid" && fail "the peer's end signalled the program that took the peer's id"
kill "$peer_pid" "$(cat holder.pid)"
echo "PASS"
