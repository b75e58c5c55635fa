#!/usr/bin/env bash
# Plays the real window under Xvfb through the script runner, with the check of laid frames on, and takes a screenshot
# of the real window at each of these: the title, the map with its options and shop, a day battle and a night battle
# before and after a shot and with the pause over them, a victory with its rays and the chest that opens after it, and
# a defeat. It plays each at every quality asked for.
#
#   tools/script/window-pictures.sh BUILD SIZE LOG_FOLDER [QUALITIES]
#
# BUILD is a build with checks (build-dev or build-sanitize), SIZE the screen's WxH, which the window fills, QUALITIES the
# levels to play at (0 1 2 3). One in EVERY (5) frames laid from pictures is drawn afresh to compare. WALKS names those
# to play, of screens, day, night, victory and defeat (all). The log of each run and the screenshots go to LOG_FOLDER;
# a line a run goes to LOG_FOLDER/runs.tsv: size, quality, walk, frames compared, the same, along edges only, errors.
set -u

if [ $# -lt 3 ]; then
    sed -n 7,12p "$0" | cut -c3-
    exit 1
fi
home=$(dirname "$(readlink -f "$0")")
build=$(readlink -f "$1") size=$2 logs=$3
qualities=${4:-0 1 2 3}
mkdir -p "$logs"
logs=$(readlink -f "$logs")
"$home/../install-packages.sh" xvfb x11-utils imagemagick || exit 1
export SDL_AUDIODRIVER=dummy MESA_GLES_VERSION_OVERRIDE=3.0 ASAN_OPTIONS=detect_leaks=0
# A difference found is counted below; the walk goes on to the screens after it.
export PELTO_IGNORE_ERRORS=1
unset SDL_VIDEODRIVER

. "$home/../xvfb.sh"
start_xvfb "$size" "$logs"
trap 'kill $xvfb 2>/dev/null' EXIT

# Each walk is a play script in which `look NAME` marks a screen to take: the runner prints its state, which tells the
# loop below to take the screenshot, and holds the window still meanwhile.
walk_screens() {
    cat <<'EOF'
skip-tutorials
progress 10
give gems 100
wait 3
look title
press Start
until controls == Shop
wait 3
look map
press Options
wait 1.5
look options
back
wait 1
press Shop
wait 1.5
look shop
EOF
}

# A day battle for a player who has won ten levels, a night battle for one who has won eleven.
walk_battle() {
    cat <<EOF
skip-tutorials
progress $1
travel $(($1 + 1))
wait 4
look battle
shoot 1.5
wait 4
look shot
press Pause
wait 1
look pause
EOF
}

# A proven win of a campaign level, and the chest that it pays.
walk_victory() {
    grep -v '^until result' "$home/../../tests/scripts/campaign/Level_15.play"
    cat <<EOF
until result == victory 30
wait 0.6
look victory
wait 1.4
look victory-later
press Continue
wait 0.4
look chest-opening
until controls == OpenChest
wait 1
look chest
press OpenChest
wait 0.3
look chest-taken
EOF
}

walk_defeat() {
    cat <<EOF
skip-tutorials
level-file $home/../../tests/levels/TwoGiants.castle
shoot 1.52
until sublevel == 1 15
shoot 0.6
shoot 0.6
until result == defeat 30
wait 2
look out-of-shots
press Close
wait 1.5
look defeat
EOF
}

# Plays a walk; every state that the runner prints is the next screen to take.
play() {
    local walk=$1 run=$2
    shift 2
    "walk_$walk" "$@" | sed 's/^look \(.*\)/state\nhold 2/' >"$logs/$run.play"
    local names
    mapfile -t names < <("walk_$walk" "$@" | sed -n 's/^look //p')
    local taken=0
    while read -r line; do
        [[ $line == "{"* ]] || continue
        import -window root "$logs/$run-${names[$taken]}.png"
        taken=$((taken + 1))
    done < <(PELTO_CHECK_PICTURES=${EVERY:-5} PELTO_CHECK_QUALITY=$quality \
        "$build/pelto-script" --window --size "$size" "$logs/$run.play" 2>"$logs/$run.log")
    [ "$taken" -eq "${#names[@]}" ] || echo "$run: took $taken screens of ${#names[@]}; see $logs/$run.log" >&2
    local compared same edges errors
    compared=$(grep -c 'Drawing: the frame laid' "$logs/$run.log")
    same=$(grep -c 'as drawn afresh$' "$logs/$run.log")
    edges=$(grep -c 'along edges only$' "$logs/$run.log")
    errors=$(grep -ci 'error' "$logs/$run.log")
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$size" "$quality" "$walk" "$compared" "$same" "$edges" "$errors" \
        >>"$logs/runs.tsv"
}

for quality in $qualities; do
    for walk in ${WALKS:-screens day night victory defeat}; do
        case $walk in
            day) play battle "$size-q$quality-day" 10 ;;
            night) play battle "$size-q$quality-night" 11 ;;
            *) play "$walk" "$size-q$quality-$walk" ;;
        esac
    done
done
