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
for _ in $(seq 50); do
    kill -0 $game 2>/dev/null || break
    sleep 0.05
done
kill -0 $game 2>/dev/null && fail "the program still runs 2.5 s after the start screen was closed"
status=0
wait $game || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: closing the start screen ends the program with status 0"
