#!/usr/bin/env bash
# Closing the table while its first sequence waits (the greeting, then cup and shake) ends the
# real program at once, with status 0. $2 is the helper that closes a window like a window
# manager does.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
exe=$1
wm_close=$2

"$exe" &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT

wait_for_windows 1
menu=$(pluffern_windows)
click_start "$menu"
wait_for_windows 1
table=$(pluffern_windows)
[ "$table" = "$menu" ] || fail "Start opened another window"

click_wuerfeln "$table"   # the greeting stands for 1.5 s, then the cup moves
sleep 0.5
kill -0 $game || fail "the game ended before the close"
"$wm_close" "$table"
closed=$(date +%s%N)

expect_clean_exit $game "closing the table mid-wait"
took=$(( ($(date +%s%N) - closed) / 1000000 ))
[ "$took" -lt 1000 ] || fail "the program took $took ms to end"
echo "PASS: closing the table mid-wait ends the program within $took ms, status 0"
