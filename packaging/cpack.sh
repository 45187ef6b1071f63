#!/usr/bin/env bash
# Builds the .deb and the .tar.gz of a configured build folder into another folder, the same
# bytes whoever builds them: files and members get Debian's modes whatever the caller's umask,
# and every time is SOURCE_DATE_EPOCH (the last commit's, or the Debian changelog's, unless given).
# Usage: packaging/cpack.sh <cpack> <build folder> <output folder>
set -euo pipefail
cpack=$1
build=$2
out=$3
source=$(cd "$(dirname "$0")/.." && pwd)
umask 022
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct 2>/dev/null) ||
        SOURCE_DATE_EPOCH=$(date -d "$(sed -n 's/^ -- .*>  //p' "$source/packaging/changelog.Debian" |
            head -n 1)" +%s)
fi
export SOURCE_DATE_EPOCH
# CPack first brings the build up to date; with make that check is quicker in parallel.
MAKEFLAGS=${MAKEFLAGS:--j$(nproc)} "$cpack" --config "$build/CPackConfig.cmake" -G 'DEB;TGZ' -B "$out"
