# Starts Xvfb at the size given as WxH on a display that it finds free, exports DISPLAY, and sets $xvfb to the server's
# process, which the caller ends; the display's number is written to FOLDER/display. Sourced by the tests and tools
# that look at the game's windows.
#   start_xvfb WxH FOLDER
start_xvfb() {
    rm -f "$2/display"
    # Xvfb writes the number of the display it took to the descriptor named. It keeps what was set on its root window
    # after the last client left, where it would otherwise start afresh.
    Xvfb -displayfd 3 -noreset -screen 0 "$1x24" 3>"$2/display" >"$2/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$2/display" ] && break
        sleep 0.1
    done
    [ -s "$2/display" ] || { echo "Xvfb did not start" >&2; cat "$2/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$(cat "$2/display")"
}

stop_xvfb() {
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    xvfb=
}
