# The helpers of the window tests under a real X server, sourced by each
# test once it is in its work folder and has set fail_logs (the logs shown
# on a failure) and wait_tries (wait_for's tries of 50 ms unless given).

fail() {
    echo "FAIL: $*" >&2
    for log in "${fail_logs[@]}"; do
        echo "--- $log:" >&2
        tail -c 4000 "$log" >&2 || true
    done
    exit 1
}

wait_for() {  # pattern file [tries of 50 ms]
    for _ in $(seq 1 "${3:-$wait_tries}"); do
        if [ -f "$2" ] && grep -qaE -- "$1" "$2"; then return 0; fi
        sleep 0.05
    done
    fail "no line matching '$1' in $2"
}

# The key frames (identifier 0x2D8) of net $key_net in the bus peer's
# output bus/out: key_frames counts them; key_frame_after <count> <bytes>
# waits for a key frame with the bytes after the first <count>.
key_frames() { grep -ac "^rx $key_net 728 " bus/out || true; }
key_frame_after() {
    for _ in $(seq 1 100); do
        if grep -a "^rx $key_net 728 " bus/out | tail -n +$(($1 + 1)) | grep -qa "^rx $key_net 728 6 $2$"; then
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# press_key <bytes>: the mouse button pressed on the key under the pointer
# and held once its bytes are in the key frames. A window that has just
# come up may not take the first press: the press is given again after a
# release, slower than a double press (which latches the key).
press_key() {
    local before
    for _ in 1 2 3 4 5; do
        before=$(key_frames)
        xdotool mousedown 1
        if key_frame_after "$before" "$1"; then return 0; fi
        xdotool mouseup 1
        key_frame_after "$(key_frames)" 000000000000 || true
    done
    fail "the pressed key is not in the decoder's key frames"
}
