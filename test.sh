#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and builds and runs every test: optimised in build/, then under the
# sanitizers in build-sanitize/. It needs no screen.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_GLES_VERSION_OVERRIDE=3.0

check_format() {
    find . -path './build*' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run -Werror
}

build_and_test() {
    local preset=$1 folder=$2
    cmake --preset "$preset"
    cmake --build "$folder"
    ctest --test-dir "$folder" -j "$(nproc)" --output-on-failure --no-tests=error
}

tools/install-packages.sh
check_format
build_and_test release build
build_and_test sanitize build-sanitize
