#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
home=$(dirname "$(readlink -f "$0")")

"$home/tools/install-packages.sh"
[[ -f $home/build/build.ninja ]] || (cd "$home" && cmake --preset release)
cmake --build "$home/build" --target pelto
exec "$home/build/pelto" "$@"
