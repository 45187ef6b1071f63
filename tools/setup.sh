#!/usr/bin/env bash
# Installs the Debian packages Pluffern needs that are missing, then configures and builds.
# Usage: tools/setup.sh <build-dir> [extra cmake arguments...]
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
packages=(cmake g++ make qt6-base-dev libfontconfig-dev libgif-dev libjpeg62-turbo-dev
    fonts-arkpandora)
if [ "${PLUFFERN_TEST_PACKAGES:-0}" = 1 ]; then
    # Every package that brings a tool the tests run: the list the test command's configure checks.
    mapfile -t -O ${#packages[@]} packages < <(sed 's/#.*//' "$here/tests/tools.txt" |
        awk 'NF {print $1}')
fi
# Packaging's own tools (tools/package.sh).
if [ "${PLUFFERN_PACKAGE_PACKAGES:-0}" = 1 ]; then
    packages+=(dpkg-dev file)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    install="apt-get update && apt-get install -y ${missing[*]}"
    # Pasted as it stands, the command printed installs everything as root.
    ask() {
        local command="su -c '$install'"
        ! command -v sudo >/dev/null || command="sudo sh -c '$install'"
        echo "Pluffern needs these Debian packages: ${missing[*]}" >&2
        echo "Install them with:" >&2
        echo "    $command" >&2
        exit 1
    }
    if [ "$(id -u)" = 0 ]; then
        DEBIAN_FRONTEND=noninteractive bash -c "$install"
    elif command -v sudo >/dev/null && { [ -t 0 ] || sudo -n true 2>/dev/null; }; then
        # On a terminal sudo may ask for the password.
        sudo DEBIAN_FRONTEND=noninteractive bash -c "$install" || ask
    else
        ask
    fi
fi

build_dir=${1:-build}
shift || true
cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build_dir" -j"$(nproc)"
