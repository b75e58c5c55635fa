#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and builds and runs every test: optimised in build/, then under the
# sanitizers in build-sanitize/. It needs no screen.
# With --arm64 it instead cross-builds for 64-bit Arm, and runs the logic tests and a battle under qemu-user.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_GLES_VERSION_OVERRIDE=3.0
# CMAKE_BUILD_PARALLEL_LEVEL, which the builds heed of their own accord, also bounds the checks and tests on a shared
# machine.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

check_format() {
    find . -path './build*' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 -n 50 -P "$jobs" clang-format --dry-run -Werror
}

build_and_test() {
    local preset=$1 folder=$2
    cmake --preset "$preset"
    cmake --build "$folder"
    ctest --test-dir "$folder" -j "$jobs" --output-on-failure --no-tests=error
}

test_natively() {
    # The tests of the game's windows run them under Xvfb, and read what a box says off the screen.
    tools/install-packages.sh xvfb xdotool x11-utils xfonts-base imagemagick tesseract-ocr
    check_format
    build_and_test release build
    build/pelto-bench
    build_and_test sanitize build-sanitize
}

test_on_arm64() {
    tools/install-packages.sh g++-aarch64-linux-gnu qemu-user
    tools/fetch-arm64-sysroot.sh build-arm64/sysroot
    cmake --preset arm64
    cmake --build build-arm64 --target pelto-tests pelto-script
    ctest --preset arm64 -j "$jobs"
}

case "$*" in
    "") test_natively ;;
    --arm64) test_on_arm64 ;;
    *) echo "usage: $0 [--arm64]" >&2 && exit 2 ;;
esac
