#!/bin/sh
# Starts the game itself twice, each on an empty save folder, and requires that the two players it makes differ:
# every install is a player of its own, with its own dice.
# usage: two_installs.sh PELTO
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export MESA_GLES_VERSION_OVERRIDE="${MESA_GLES_VERSION_OVERRIDE:-3.0}"

# Prints the ID that a first start on a new folder saves.
first_start() {
    folder="$work/$1"
    "$game" --data "$folder" >"$work/$1.log" 2>&1 &
    game_pid=$!
    id=""
    for _ in $(seq 300); do
        id=$(grep -o '"ID[^,}]*' "$folder/preferences.json" 2>/dev/null | grep -o '[A-Z]\{32\}' | head -n 1)
        [ -n "$id" ] && break
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    if [ -z "$id" ]; then
        echo "no player ID was saved in $folder" >&2
        cat "$work/$1.log" >&2
        exit 1
    fi
    echo "$id"
}

first=$(first_start one) || exit 1
second=$(first_start two) || exit 1
echo "first install: $first, second install: $second"
[ "$first" != "$second" ] || { echo "both installs are the same player" >&2; exit 1; }
