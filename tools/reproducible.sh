#!/usr/bin/env bash
# Builds the .deb and the .tar.gz twice, from two clean clones of the committed tree in folders of
# different names and depths, with the same SOURCE_DATE_EPOCH (the last commit's time unless
# given), and compares them byte for byte. Usage: tools/reproducible.sh [jobs]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=${1:-$(nproc)}
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$here" log -1 --format=%ct)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for side in one second/two; do
    src=$work/$side/pluffern
    git clone -q "$here" "$src"
    cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work/cmake.log" ||
        { cat "$work/cmake.log"; exit 1; }
    MAKEFLAGS=-j$jobs bash "$src/packaging/cpack.sh" cpack "$src/build" "$work/$side/out" \
        >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
done

status=0
for package in "$work"/one/out/pluffern*.deb "$work"/one/out/pluffern*.tar.gz; do
    name=$(basename "$package")
    if cmp -s "$package" "$work/second/two/out/$name"; then
        echo "same: $name $(sha256sum <"$package" | cut -c1-16)"
    else
        echo "DIFFERENT: $name (diffoscope shows where)" >&2
        status=1
    fi
done
exit $status
