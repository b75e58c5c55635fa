#!/bin/sh
# Starts the game on screens smaller than its largest first window, one of them with a panel along its top, and requires
# that its first window, as the X server sees it, lies wholly within the usable area and is 16:9.
# usage: small_screens.sh PELTO
set -u
game=$1
work=$(mktemp -d)
xvfb= pid=
trap 'kill $pid $xvfb 2>/dev/null; rm -rf "$work"' EXIT
. "$(dirname "$0")/../../tools/xvfb.sh"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export SDL_AUDIODRIVER=dummy MESA_GLES_VERSION_OVERRIDE=3.0 ASAN_OPTIONS=detect_leaks=0
unset SDL_VIDEODRIVER

failures=0
# screen, and the usable area as left, top, width, height
for case in "800x600 0 0 800 600" "1024x768 0 0 1024 768" "1366x768 0 32 1366 736"; do
    set -- $case
    size=$1 left=$2 top=$3 width=$4 height=$5
    start_xvfb "$size" "$work"
    # What a desktop's panel claims, as its window manager would publish it.
    xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$left, $top, $width, $height"
    "$game" --data "$work/save-$size" >"$work/$size.log" 2>&1 &
    pid=$!
    window=
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        echo "$size: no window appeared" >&2
        cat "$work/$size.log" >&2
        exit 1
    fi
    eval "$(xdotool getwindowgeometry --shell "$window")"
    verdict=fits
    if [ "$X" -lt "$left" ] || [ "$Y" -lt "$top" ] || [ $((X + WIDTH)) -gt $((left + width)) ] ||
        [ $((Y + HEIGHT)) -gt $((top + height)) ]; then
        verdict="lies outside the usable area"
    elif [ $((WIDTH * 9)) -ne $((HEIGHT * 16)) ]; then
        verdict="is not 16:9"
    fi
    echo "$size, usable from ($left, $top) at ${width}x$height: the window is at ($X, $Y), ${WIDTH}x$HEIGHT: $verdict"
    [ "$verdict" = fits ] || failures=$((failures + 1))
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
    pid=
    stop_xvfb
done
[ $failures -eq 0 ]
