#!/usr/bin/env bash
# Plays the real window under Xvfb with the check of laid frames on, over the title, the map with its options and shop,
# a day battle and a night battle before and after a shot, and the pause over each, at every quality.
#
#   tools/script/window-pictures.sh BUILD DISPLAY SIZE LOG_FOLDER [QUALITIES]
#
# BUILD is a build with checks (build-dev or build-sanitize), DISPLAY a free display number such as :11, SIZE the
# screen's WxH, which the window fills, QUALITIES the levels to play at (0 1 2 3). One in EVERY (5) frames laid from
# pictures is drawn afresh to compare. The game's log of each run and a screenshot of each screen go to LOG_FOLDER; a
# line a run goes to LOG_FOLDER/runs.tsv: size, quality, battle, frames compared, the same, along edges only, errors.
set -u

if [ $# -lt 4 ]; then
    sed -n 4,9p "$0" | cut -c3-
    exit 1
fi
build=$(readlink -f "$1") display=$2 size=$3 logs=$4
qualities=${5:-0 1 2 3}
width=${size%x*} height=${size#*x}
mkdir -p "$logs"
export DISPLAY=$display SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

Xvfb "$display" -screen 0 "${size}x24" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1

# The interface is laid out on a canvas 768 units high, so a control is found from the corner it keeps to, in pixels
# of a 720-high screen scaled to this one.
at() { echo "$(($1 * height / 720)) $(($2 * height / 720))"; }
tap() { xdotool mousemove $1 $2 click 1; }
from_right() { read -r x y <<<"$(at "$1" "$2")" && echo "$((width - x)) $y"; }
from_bottom_right() { read -r x y <<<"$(at "$1" "$2")" && echo "$((width - x)) $((height - y))"; }
from_bottom_left() { read -r x y <<<"$(at "$1" "$2")" && echo "$x $((height - y))"; }
from_centre() { read -r x y <<<"$(at "$1" "$2")" && echo "$((width / 2 + x)) $((height / 2 + y))"; }
shot() { import -window root "$logs/$run-$1.png"; }

for battle in day night; do
    # A player who has won the first ten levels goes on to a day battle, one who has won eleven to a night battle.
    save=$logs/save-$battle
    if [ ! -d "$save" ]; then
        printf 'skip-tutorials\nprogress %s\ngive gems 100\nwait 1\n' "$([ $battle = day ] && echo 10 || echo 11)" |
            "$build/pelto-script" --data "$save" - >/dev/null 2>&1 || exit 1
    fi
    for quality in $qualities; do
        run=$size-q$quality-$battle
        rm -rf "$logs/data" && cp -r "$save" "$logs/data"
        PELTO_CHECK_PICTURES=${EVERY:-5} PELTO_CHECK_QUALITY=$quality "$build/pelto" --data "$logs/data" \
            >"$logs/$run.log" 2>&1 &
        game=$!
        sleep 4
        window=$(xdotool search --pid $game | tail -1)
        xdotool windowmove "$window" 0 0 windowsize "$window" "$width" "$height"
        sleep 8 && shot title
        tap $(from_centre 0 280) && sleep 10 && shot map
        tap $(from_right 60 50) && sleep 6 && shot options
        xdotool key Escape && sleep 3
        tap $(from_bottom_left 70 70) && sleep 8 && shot shop
        xdotool key Escape && sleep 3
        tap $(from_bottom_right 140 75) && sleep 4
        tap $(from_centre 0 185) && sleep 14 && shot battle
        tap $(from_centre 0 0) && sleep 4
        tap $(from_centre 0 0) && sleep 1
        tap $(from_centre 0 0) && sleep 12 && shot shot
        tap $(from_right 50 48) && sleep 6 && shot pause
        xdotool key Escape && sleep 3
        kill $game 2>/dev/null
        wait $game 2>/dev/null
        compared=$(grep -c 'Drawing: the frame laid' "$logs/$run.log")
        same=$(grep -c 'as drawn afresh$' "$logs/$run.log")
        edges=$(grep -c 'along edges only$' "$logs/$run.log")
        errors=$(grep -ci 'error' "$logs/$run.log")
        printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$size" "$quality" "$battle" "$compared" "$same" "$edges" "$errors" \
            >>"$logs/runs.tsv"
    done
done
