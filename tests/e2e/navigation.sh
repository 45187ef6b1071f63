#!/usr/bin/env bash
# Moves the real pointer over the menu column and checks the bars in screenshots, also with the
# button held over the title and the pictures, then quits with "Beenden" and checks that the
# program ends with status 0.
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
# Pressed and dragged over the title, the credit and the small logo: Qt sends those moves to
# the label or picture that took the press, and they must not put the bars back.
for spot in "20 25" "560 480" "50 450"; do
    set -- $spot
    xdotool mousemove --window "$menu" $1 $2 mousedown 1
    xdotool mousemove --window "$menu" $(($1 + 3)) $(($2 + 1))
    xdotool mousemove --window "$menu" $(($1 + 6)) $2 mouseup 1
    sleep 0.3
    expect_pixel $hilfe_bar $lit "dragging at $1,$2"
done
xdotool mousemove --window "$menu" 52 188 mousedown 1   # dragged over bare window, it does
xdotool mousemove --window "$menu" 60 190 mouseup 1
expect_pixel $hilfe_bar $rest "dragging over bare window"

xdotool mousemove --window "$menu" 52 168
expect_pixel $hilfe_bar $lit "over Hilfe once more"
xdotool mousemove 900 700                     # off the window, straight from the entry
sleep 0.5
expect_pixel $hilfe_bar $lit "after leaving the window"

click_beenden "$menu"
expect_clean_exit $game "Beenden"
echo "PASS: the bars follow the real pointer, and Beenden ends the program with status 0"
