#!/usr/bin/env bash
# Starts the real game, clicks "Start" and checks that the game table is what the one window
# shows.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
exe=$1

"$exe" &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT

wait_for_windows 1
menu=$(pluffern_windows)
[ "$(pixel_of "$menu" 600 480)" = "102,102,204" ] || fail "the start screen is not blue"

click_start "$menu"
sleep 1
wait_for_windows 1
table=$(pluffern_windows)
[ "$table" = "$menu" ] || fail "Start opened another window"
# The strip right of the buttons, below the scene, is the table's black background.
[ "$(pixel_of "$table" 600 488)" = "0,0,0" ] || fail "the window does not show the game table"
kill -0 $game || fail "the game ended"
echo "PASS: Start shows the game table in place of the start screen"
