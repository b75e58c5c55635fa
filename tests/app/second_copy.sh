#!/bin/sh
# Starts the game on a save that another copy has open. Under a display the second copy must say why in a box that the
# person reads and closes, and exit 1 only then; under the offscreen driver it must exit 1 at once, box or display
# named or not.
# usage: second_copy.sh PELTO
set -u
game=$1
work=$(mktemp -d)
xvfb= first= second=
trap 'kill $first $second $xvfb 2>/dev/null; rm -rf "$work"' EXIT
. "$(dirname "$0")/../../tools/xvfb.sh"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export SDL_AUDIODRIVER=dummy MESA_GLES_VERSION_OVERRIDE=3.0 ASAN_OPTIONS=detect_leaks=0
save=$work/save
Words="Pelto is already running on the save in $save. Close it, or use --data DIR."

fail() {
    echo "$*" >&2
    exit 1
}

# Whether the process has ended, though its status may not have been taken yet.
has_ended() {
    case $(ps -o stat= -p "$1") in
        "" | Z*) return 0 ;;
        *) return 1 ;;
    esac
}

# Waits up to a number of tenths of a second for the process to end, and sets status to its status, or to nothing.
wait_for_end() {
    status=
    for _ in $(seq "$2"); do
        if has_ended "$1"; then
            wait "$1"
            status=$?
            return
        fi
        sleep 0.1
    done
}

start_xvfb 1024x768 "$work"
SDL_VIDEODRIVER=offscreen "$game" --data "$save" >"$work/first.log" 2>&1 &
first=$!
for _ in $(seq 300); do
    [ -f "$save/preferences.json" ] && break
    sleep 0.1
done
[ -f "$save/preferences.json" ] || fail "the first copy did not open its save: $(cat "$work/first.log")"

# Headless, with a display named all the same: nobody is there to close a box.
SDL_VIDEODRIVER=offscreen "$game" --data "$save" >"$work/headless.log" 2>&1 &
second=$!
wait_for_end $second 100
[ "$status" = 1 ] || fail "headless, the second copy did not exit 1 within 10 s (status '$status')"
grep -qF "$Words" "$work/headless.log" || fail "headless, the second copy did not say why: $(cat "$work/headless.log")"

# On a desktop.
unset SDL_VIDEODRIVER
"$game" --data "$save" >"$work/second.log" 2>&1 &
second=$!
box=
for _ in $(seq 100); do
    # The box has no class, which xdotool's search needs.
    box=$(xwininfo -name "Pelto is already running" 2>/dev/null | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "the second copy showed no box: $(cat "$work/second.log")"
sleep 0.5
has_ended $second && fail "the second copy went before its box was closed"
# The words in the box, read off the screen. What tells a comma from a full stop is too small to read.
eval "$(xwininfo -id "$box" | sed -n 's/^ *Absolute upper-left \([XY]\): *\(-*[0-9]*\)/\1=\2/p; s/^ *\(Width\|Height\): *\([0-9]*\)/\1=\2/p')"
import -window root -crop "${Width}x$Height+$X+$Y" "$work/box.png"
convert "$work/box.png" -colorspace Gray -resize 300% "$work/large.png"
tesseract "$work/large.png" "$work/read" >/dev/null 2>&1
plain() { tr -c 'A-Za-z0-9-' ' ' | tr -s ' '; }
read=$(plain <"$work/read.txt")
for phrase in "Pelto is already running on the save in" "Close it or use --data DIR"; do
    case $read in
        *"$(echo "$phrase" | plain)"*) ;;
        *) fail "the box does not read \"$phrase\"; it reads: $read" ;;
    esac
done
xdotool windowfocus --sync "$box" key Return
wait_for_end $second 100
[ "$status" = 1 ] || fail "once its box was closed, the second copy did not exit 1 within 10 s (status '$status')"
kill -0 $first 2>/dev/null || fail "the first copy went"
echo "the second copy said why in a box, and left once it was closed"
