# Starts Xvfb on a display that it finds free, at the size given as WxH, and exports DISPLAY. Sourced by the tests that
# look at the game's windows; the caller kills $xvfb, and $work must be a folder of its own.
start_xvfb() {
    rm -f "$work/display"
    # Xvfb writes the number of the display it took to the descriptor named. It keeps what was set on its root window
    # after the last client left, where it would otherwise start afresh.
    Xvfb -displayfd 3 -noreset -screen 0 "$1x24" 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$(cat "$work/display")"
}

stop_xvfb() {
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    xvfb=
}
