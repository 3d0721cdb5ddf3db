# Sourced by the window tests under a real X server: starts the peer given
# in a fresh work folder, its standard input a fifo on descriptor 3 and its
# output in peer.log, and stops it ("quit", then a kill) when the script
# ends. fail reports with the peer's output; wait_for waits (at most 10 s)
# for a line matching the pattern in peer.log or the file given.
#
#   . xvfb_peer.sh <peer> <folder>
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
# The X libraries keep allocations to the end of the program.
ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software "$peer" < peer.in > peer.log 2>&1 &
peer_pid=$!
exec 3> peer.in
# The peer is this shell's only job. Once it has ended and the shell has
# collected it, its process id is free and may be another program's: the
# kill goes only to a peer that still runs.
cleanup() {
    echo quit >&3 2>/dev/null || true
    exec 3>&- || true
    for _ in $(seq 1 100); do
        [ -n "$(jobs -rp)" ] || return 0
        sleep 0.05
    done
    kill "$peer_pid" 2>/dev/null || true
}
trap cleanup EXIT

wait_for '^ready$'
