#!/usr/bin/env bash
# Moves the real pointer over the menu column and checks the bars in screenshots, then quits
# with "Beenden" and checks that the program ends with status 0.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
exe=$1

rest=128,128,255
lit=153,153,255

"$exe" &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT

# Waits up to 3 s until pixel ($2, $3) of window $1 has colour $4.
expect_pixel() {
    local seen
    for _ in $(seq 30); do
        seen=$(pixel_of "$1" "$2" "$3")
        [ "$seen" = "$4" ] && return 0
        sleep 0.1
    done
    fail "$5: pixel ($2, $3) is $seen, not $4"
}

wait_for_windows 1
menu=$(pluffern_windows)
hilfe_bar="$menu 3 168"   # inside the bar of "Hilfe", beside its text

xdotool mousemove --window "$menu" 600 440   # bare window
expect_pixel $hilfe_bar $rest "at load"
xdotool mousemove --window "$menu" 52 168    # "Hilfe"
expect_pixel $hilfe_bar $lit "over Hilfe"
xdotool mousemove --window "$menu" 52 188    # bare window between "Hilfe" and "Info"
expect_pixel $hilfe_bar $rest "between two entries"

xdotool mousemove --window "$menu" 52 168
expect_pixel $hilfe_bar $lit "over Hilfe again"
xdotool mousemove --window "$menu" 560 480   # the credit: a label covers the window there
sleep 0.5
expect_pixel $hilfe_bar $lit "over the credit"
xdotool mousemove --window "$menu" 52 168
xdotool mousemove 900 700                     # off the window, straight from the entry
sleep 0.5
expect_pixel $hilfe_bar $lit "after leaving the window"

click_at "$menu" 52 248   # "Beenden"
expect_clean_exit $game "Beenden"
echo "PASS: the bars follow the real pointer, and Beenden ends the program with status 0"
