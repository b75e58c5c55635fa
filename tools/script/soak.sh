#!/usr/bin/env bash
# Long random play: many seeds of `monkey`, each checked that the map can still be reached after every round.
#
#   tools/script/soak.sh BUILD START FIRST_SEED LAST_SEED ROUNDS ROUND_SECONDS LOG_FOLDER
#
# START is new (a first start), mid (twenty levels won, some money) or done (the campaign won, plenty of money).
# Each seed plays ROUNDS rounds of ROUND_SECONDS of game time. A line per seed goes to LOG_FOLDER/runs.tsv:
# build, start, seed, game seconds, wall seconds, exit status; a failing seed keeps its whole log and script.
set -u

if [ $# -ne 7 ]; then
    sed -n 4,8p "$0" | cut -c3-
    exit 1
fi
build=$1 start=$2 first=$3 last=$4 rounds=$5 seconds=$6 logs=$7
mkdir -p "$logs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_GLES_VERSION_OVERRIDE=3.0

case $start in
    new) stage='' ;;
    mid) stage=$'skip-tutorials\nprogress 20\ngive coins 3000\ngive gems 150\ngive boosts 3\npress Start' ;;
    done) stage=$'skip-tutorials\nprogress 42\ngive coins 20000\ngive gems 1000\ngive boosts 10\npress Start' ;;
    *) echo "START is new, mid or done" >&2 && exit 1 ;;
esac

for seed in $(seq "$first" "$last"); do
    script="$logs/$start-$(basename "$build")-$seed.play"
    {
        echo "$stage"
        for _ in $(seq "$rounds"); do
            printf 'monkey %s\nreach-map 120\n' "$seconds"
        done
    } >"$script"
    began=$(date +%s.%N)
    "$build/pelto-script" --seed "$seed" "$script" >"$script.log" 2>&1
    status=$?
    wall=$(echo "$(date +%s.%N) - $began" | bc)
    printf '%s\t%s\t%s\t%s\t%.1f\t%s\n' "$(basename "$build")" "$start" "$seed" $((rounds * seconds)) "$wall" "$status" \
        >>"$logs/runs.tsv"
    if [ "$status" -eq 0 ]; then
        rm "$script" "$script.log"
    fi
done
