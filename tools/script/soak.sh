#!/usr/bin/env bash
# Long random play: many seeds of `monkey`, each checked that the map can still be reached after every round.
#
#   tools/script/soak.sh BUILD START FIRST_SEED LAST_SEED ROUNDS ROUND_SECONDS LOG_FOLDER
#
# START is new (a first start), mid (twenty levels won, some money) or done (the campaign won, plenty of money).
# Each seed plays ROUNDS rounds of ROUND_SECONDS of game time. A line per seed goes to LOG_FOLDER/runs.tsv:
# build, start, seed, game seconds, wall seconds, exit status, and how often the progress was cleared and the game
# started again; a failing seed keeps its whole log and script. SIZE, if set, is the screen's WxH.
set -u

if [ $# -ne 7 ]; then
    sed -n 4,9p "$0" | cut -c3-
    exit 1
fi
build=$1 start=$2 first=$3 last=$4 rounds=$5 seconds=$6 logs=$7
mkdir -p "$logs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_GLES_VERSION_OVERRIDE=3.0

# Random play soon finds the options that wipe the save, so each later round puts the campaign back where it began.
case $start in
    new) stage='' again='' ;;
    mid) stage=$'give coins 3000\ngive gems 150\ngive boosts 3' again=$'skip-tutorials\nprogress 20' ;;
    done) stage=$'give coins 20000\ngive gems 1000\ngive boosts 10' again=$'skip-tutorials\nprogress 42' ;;
    *) echo "START is new, mid or done" >&2 && exit 1 ;;
esac

for seed in $(seq "$first" "$last"); do
    script="$logs/$start-$(basename "$build")${SIZE:+-$SIZE}-$seed.play"
    {
        printf '%s\n%s\n' "$stage" "$again"
        [ -n "$again" ] && echo 'press Start'
        for round in $(seq "$rounds"); do
            [ -n "$again" ] && [ "$round" -gt 1 ] && printf '%s\nrestart\npress Start\n' "$again"
            printf 'monkey %s\nreach-map 120\n' "$seconds"
        done
    } >"$script"
    began=$(date +%s.%N)
    "$build/pelto-script" --seed "$seed" ${SIZE:+--size "$SIZE"} "$script" >"$script.log" 2>&1
    status=$?
    wall=$(echo "$(date +%s.%N) - $began" | bc)
    wipes=$(($(grep -c '^FirstInitialization' "$script.log") - 1))
    quits=$(grep -c '^Sign-In' "$script.log")
    printf '%s\t%s\t%s\t%s\t%.1f\t%s\t%s\t%s\n' "$(basename "$build")${SIZE:+-$SIZE}" "$start" "$seed" $((rounds * seconds)) "$wall" \
        "$status" "$wipes" $((quits - 1)) >>"$logs/runs.tsv"
    if [ "$status" -eq 0 ]; then
        rm "$script" "$script.log"
    fi
done
