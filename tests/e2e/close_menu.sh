#!/usr/bin/env bash
# The start screen's close button ends the real program with status 0 when no other window is
# open. $2 is the helper that closes a window like a window manager does.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
exe=$1
wm_close=$2

"$exe" &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT

wait_for_windows 1
"$wm_close" "$(pluffern_windows)"
expect_clean_exit $game "closing the start screen"
echo "PASS: closing the start screen ends the program with status 0"
