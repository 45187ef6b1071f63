#!/usr/bin/env bash
# Starts the game with Qt's -reverse option and checks that the start screen and the table look
# exactly as in a plain start: the windows are designed left to right.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
exe=$1
dir=$(mktemp -d)

# Starts the game with the given options and takes a picture of the start screen and the table.
pictures() {
    local name=$1 game menu table
    shift
    "$exe" "$@" &
    game=$!
    wait_for_windows 1
    menu=$(pluffern_windows)
    xdotool mousemove 900 700   # the pointer off the window, as in every run
    sleep 0.3
    import -window "$menu" "$dir/$name-menu.png"
    click_start "$menu"
    sleep 1
    wait_for_windows 1
    table=$(pluffern_windows)
    xdotool mousemove 900 700
    sleep 0.3
    import -window "$table" "$dir/$name-table.png"
    kill $game
    wait $game 2>/dev/null || true
}

pictures plain
pictures reverse -reverse
for window in menu table; do
    # A blinking text cursor may differ; a mirrored layout changes thousands of pixels.
    differing=$(compare -metric AE "$dir/plain-$window.png" "$dir/reverse-$window.png" null: 2>&1 ||
        true)
    [ "$differing" -le 30 ] || fail "with -reverse the $window differs in $differing pixels"
done
rm -rf "$dir"
echo "PASS: with -reverse the start screen and the table look as in a plain start"
