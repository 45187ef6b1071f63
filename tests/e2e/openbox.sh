#!/usr/bin/env bash
# Under openbox: the window offers no maximize, and a request to maximize or to fill the screen
# leaves it at its size and place, with the start screen and with the table; then window_place
# ($2) checks where the screens come up at the hand-overs.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
exe=$1
window_place=$2

game=
openbox --sm-disable &
wm=$!
trap '[ -z "$game" ] || kill "$game" 2>/dev/null || true; kill $wm 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"

# Prints the window's place and size ("x,y wxh") as the X server has it.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x "," y " " w "x" h}'
}

# Window $1 ($2 names it) offers no other size and keeps its own through both requests.
keeps_its_size() {
    local window=$1 name=$2 actions before state
    actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    [[ "$actions" == *_NET_WM_ACTION_MOVE* ]] || fail "$name: openbox lists no actions: $actions"
    [[ "$actions" != *MAXIMIZE* ]] || fail "$name can be maximized: $actions"
    before=$(geometry "$window")
    for request in maximized_vert,maximized_horz fullscreen; do
        wmctrl -i -r "$window" -b add,$request
        sleep 1
        state=$(xprop -id "$window" _NET_WM_STATE)
        [[ "$state" != *FULLSCREEN* && "$state" != *MAXIMIZED* ]] ||
            fail "$name stays in the state asked for by $request: $state"
        [ "$(geometry "$window")" = "$before" ] ||
            fail "$name went from $before to $(geometry "$window") at $request"
    done
    [[ "$before" == *" 636x494" ]] || fail "$name is $before"
    echo "$name: $before, allowed: ${actions#*= }"
}

"$exe" &
game=$!
wait_for_windows 1
menu=$(pluffern_windows)
keeps_its_size "$menu" "the start screen"
banner=$(pixel_of "$menu" 300 20)
click_start "$menu"
sleep 1
wait_for_windows 1
table=$(pluffern_windows)
[ "$table" = "$menu" ] || fail "Start opened another window"
[ "$(pixel_of "$table" 300 20)" != "$banner" ] || fail "Start did not bring up the table"
keeps_its_size "$table" "the table"
kill $game
wait $game 2>/dev/null || true
game=

QT_QPA_PLATFORM=xcb "$window_place" || fail "window_place failed"
echo "PASS: under openbox the window keeps 636x494 with both screens, and they come up where the last one stood"
