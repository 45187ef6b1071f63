#!/usr/bin/env bash
# Builds Pluffern and runs its benchmark under its own X server.
# Usage: bench/run.sh [--quick | --smoke]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${PLUFFERN_BUILD:-$here/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
    PLUFFERN_TEST_PACKAGES=1 "$here/tools/setup.sh" "$build"
fi
cmake --build "$build" --target pluffern_bench -j"$(nproc)"
# Qt warns once in every process it starts when there is none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
# -noreset: without it the server starts afresh whenever its last client leaves, as a desktop's
# never does, and every start measured would wait for that after the one before.
# At QT_SCALE_FACTOR=2 the windows take twice the pixels each way, on a screen that holds them.
screen=1024x768x24
if [ -n "${QT_SCALE_FACTOR:-}" ] && [ "$QT_SCALE_FACTOR" != 1 ]; then
    screen=2560x1600x24
fi
xvfb-run -a -s "-screen 0 $screen -noreset" "$build/bin/pluffern_bench" "$@"
