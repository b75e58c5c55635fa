#!/usr/bin/env bash
# Unpacks the arm64 builds of the libraries in packages.txt, and of all that they need, into the given folder. apt works
# on a private state there, so the machine's own packages and architectures stay as they are.
set -euo pipefail

sysroot=$(realpath -m "${1:?usage: $0 FOLDER}")
state=$sysroot/apt
libraries=$(grep -E '^(lib|nlohmann)' "$(dirname "$0")/packages.txt")
[[ -f $sysroot/unpacked && $(<"$sysroot/unpacked") == "$libraries" ]] && exit 0

private_apt() {
    apt-get -qq -o APT::Architecture=arm64 -o APT::Architectures=arm64 -o APT::Sandbox::User="$(id -un)" \
        -o Dir::State="$state" -o Dir::State::status="$state/status" -o Dir::Cache="$state" "$@"
}

echo "Fetching the arm64 libraries into $sysroot"
mkdir -p "$state"/{lists,archives}/partial
touch "$state/status"
private_apt update
# shellcheck disable=SC2086 # One word a package.
private_apt install -y --download-only --no-install-recommends libc6-dev libstdc++6 $libraries
for package in "$state"/archives/*.deb; do
    dpkg-deb -x "$package" "$sysroot"
done
rm -r "$state"

# An absolute link would lead out of the sysroot, to this machine's files.
find "$sysroot" -type l -lname '/*' | while read -r link; do
    ln -sfnr "$sysroot$(readlink "$link")" "$link"
done
echo "$libraries" >"$sysroot/unpacked"
