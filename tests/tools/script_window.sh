#!/bin/sh
# Plays a proven win without a window and again in a real one under Xvfb, and requires the same state after every line:
# drawing and presenting each frame changes nothing of the game.
# usage: script_window.sh PELTO_SCRIPT PLAY_SCRIPT
set -u
runner=$1 proven=$2
work=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
. "$(dirname "$0")/../../tools/xvfb.sh"
export SDL_AUDIODRIVER=dummy MESA_GLES_VERSION_OVERRIDE=3.0 ASAN_OPTIONS=detect_leaks=0
# The window is the real one, whatever the suite's driver.
unset SDL_VIDEODRIVER

start_xvfb 640x360 "$work"

# A state after every line.
awk '{ print } !/^ *#/ && NF { print "state" }' "$proven" >"$work/states.play"

# Plays the script into NAME.txt, with the other arguments given to the runner.
play() {
    name=$1
    shift
    if ! "$runner" --size 480x270 "$@" "$work/states.play" >"$work/$name.out" 2>"$work/$name.log"; then
        echo "the script failed with $*:" >&2
        tail -n 20 "$work/$name.log" >&2
        exit 1
    fi
    # The draw calls are those of the last frame drawn, and without a window none is.
    sed 's/"draw_calls":[0-9]*,//' "$work/$name.out" >"$work/$name.txt"
}
play headless
play window --window

# Without a window no frame is drawn but for a screenshot; in one, every frame is.
grep -q '"draw_calls":[1-9]' "$work/window.out" || { echo "nothing was drawn in the window" >&2; exit 1; }
lines=$(grep -c '^{' "$work/headless.txt")
[ "$lines" -gt 0 ] || { echo "the script printed no state" >&2; exit 1; }
if ! diff "$work/headless.txt" "$work/window.txt" >"$work/difference"; then
    echo "in the window the game went otherwise than without it:" >&2
    head -c 4000 "$work/difference" >&2
    exit 1
fi
echo "the same $lines states without a window and in one"
