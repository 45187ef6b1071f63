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
exec xvfb-run -a -s "-screen 0 1024x768x24" "$build/bin/pluffern_bench" "$@"
