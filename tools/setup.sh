#!/usr/bin/env bash
# Installs the Debian packages Pluffern needs that are missing, then configures and builds.
# Usage: tools/setup.sh <build-dir> [extra cmake arguments...]
set -euo pipefail

packages=(cmake g++ make qt6-base-dev libfontconfig-dev libgif-dev libjpeg62-turbo-dev
    fonts-arkpandora)
if [ "${PLUFFERN_TEST_PACKAGES:-0}" = 1 ]; then
    packages+=(xvfb dbus-daemon strace xdotool imagemagick libxcb1-dev dpkg-dev file
        desktop-file-utils appstream clang clang-tidy cppcheck at-spi2-core python3-pyatspi
        openbox wmctrl lintian devscripts appstream-compose weston qt6-wayland
        orca speech-dispatcher python3-dbus
        libqt6svg6  # an SVG reader that would follow a picture's links, which none may ask
        libclang-rt-14-dev libturbojpeg0-dev pkgconf  # the decoders' fuzzing
        g++-mingw-w64-x86-64-posix ninja-build wine wine64 nsis zip)  # Windows, under Wine
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    install="apt-get update && apt-get install -y ${missing[*]}"
    if [ "$(id -u)" = 0 ]; then
        DEBIAN_FRONTEND=noninteractive bash -c "$install"
    elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        sudo DEBIAN_FRONTEND=noninteractive bash -c "$install"
    else
        echo "Pluffern needs these Debian packages: ${missing[*]}" >&2
        echo "Install them as root with:" >&2
        echo "    $install" >&2
        exit 1
    fi
fi

build_dir=${1:-build}
shift || true
here=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build_dir" -j"$(nproc)"
