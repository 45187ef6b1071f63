#!/usr/bin/env bash
# The game native on Wayland under GNOME's compositor (mutter) or KDE's (KWin), each nested in
# the X server so that the player's pointer reaches it and the screen can be photographed: the
# player drags the start screen away from where the compositor put it, and Start shows the table
# exactly there; the compositor knows one window of the game, titled "Pluffern". Where a screen
# stands is found by its colours and checked against a picture of it taken under plain X.
# Usage: desktops.sh <pluffern> mutter|kwin; PLUFFERN_SHOT_DIR keeps the pictures.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
exe=$1
desktop=$2
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; wait "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

# The bounding box ("x y") of the pixels of colour $2 in picture $1, or nothing.
box_of() {
    convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -format '%@' info: 2>/dev/null |
        awk -F'[x+]' '$1 > 1 && $2 > 1 {print $3, $4}'
}

# The screens under plain X, where their client areas are photographed whole: the references.
"$exe" &
game=$!
wait_for_windows 1
window=$(pluffern_windows)
xdotool mousemove 1200 1000
sleep 0.5
import -window "$window" "$work/menu-ref.png"
click_start "$window"
sleep 1
wait_for_windows 1
window=$(pluffern_windows)
xdotool mousemove 1200 1000
sleep 0.5
import -window "$window" "$work/table-ref.png"
kill $game
wait $game 2>/dev/null || true
read -r menu_dx menu_dy <<<"$(box_of "$work/menu-ref.png" '#6666CC')"
read -r table_dx table_dy <<<"$(box_of "$work/table-ref.png" '#C0C0FF')"

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=pluffern-$desktop
case $desktop in
    mutter)
        mutter --nested --wayland --no-x11 --wayland-display="$socket" >"$work/compositor.log" 2>&1 &
        ;;
    kwin)
        # KWin's package gives the executable a capability, which a container may refuse to
        # honour; a copy has none. KWin's own platform plugin wants the executable's name.
        mkdir "$work/bin"
        cp /usr/bin/kwin_wayland "$work/bin/"
        "$work/bin/kwin_wayland" --x11-display "$DISPLAY" --socket "$socket" --width 800 \
            --height 600 --no-lockscreen --no-global-shortcuts >"$work/compositor.log" 2>&1 &
        ;;
    *) fail "unknown desktop $desktop" ;;
esac
pids+=($!)
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "$desktop did not start: $(tail -5 "$work/compositor.log")"
sleep 1
# The compositor's output: its one window on the X server.
output=$(xwininfo -root -children | awk '/ 800x600\+/ {print $1; exit}')
[ -n "$output" ] || fail "$desktop shows no output: $(xwininfo -root -children)"

# A screen reader's bus says when the human can act.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
sleep 1
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$exe" \
    2>"$work/stderr" &
pids+=($!)

# Photographs the output into $work/$1.png and prints where screen $2 ("menu" or "table")
# stands in it, with its client area's top left corner, or fails.
n=0
find_screen() {
    local shot=$work/$1.png colour dx dy x y at
    [ "$2" = menu ] && colour='#6666CC' dx=$menu_dx dy=$menu_dy ||
        colour='#C0C0FF' dx=$table_dx dy=$table_dy
    for _ in $(seq 50); do
        xdotool mousemove --window "$output" 799 599  # the pointer in a corner, off the game
        sleep 0.3
        import -window "$output" "$shot"
        read -r x y <<<"$(box_of "$shot" "$colour")" || true
        if [ -n "${x:-}" ]; then
            at="$((x - dx)) $((y - dy))"
            convert "$shot" -crop "636x494+$((x - dx))+$((y - dy))" +repage "$work/$1-crop.png"
            # The focused field may differ (its cursor, its frame when active); a screen off by
            # one pixel differs in tens of thousands.
            differing=$(compare -metric AE "$work/$1-crop.png" "$work/$2-ref.png" null: 2>&1 || true)
            if [ "${differing%%.*}" -le 1500 ] 2>/dev/null; then
                echo "$at"
                return 0
            fi
        fi
    done
    echo "FAIL: $2 not found on $desktop's screen (last: ${x:-none},${y:-none}, $differing pixels off)" >&2
    return 1
}

# Photographs the output into $work/$1.png and sets x, y to where screen $2 stands in it.
locate() {
    local at
    at=$(find_screen "$1" "$2") || exit 1
    read -r x y <<<"$at"
}

# Lists the windows the compositor has, by title; KWin tells through its window runner.
titles() {
    [ "$desktop" = kwin ] || return 0
    gdbus call --session --dest org.kde.KWin --object-path /WindowsRunner \
        --method org.kde.krunner1.Match "Pluffern" | grep -o "'Pluffern[^']*'" | sort | uniq -c
}

# KWin knows one window of the game, titled "Pluffern" (not "Pluffern <2>").
one_title() {
    [ "$desktop" = kwin ] || return 0
    local seen
    seen=$(titles)
    echo "$seen"
    [ "$seen" = "$(printf '%7s' 1) 'Pluffern'" ] || fail "KWin knows these windows: $seen"
}

locate placed menu
x0=$x y0=$y
echo "$desktop placed the start screen at $x0,$y0"
one_title

# Moves the window standing at $1,$2 by $3,$4: under mutter by dragging Qt's own title bar, as
# the player does; KWin draws no frame here, and its own script moves the window.
move_window() {
    local x=$1 y=$2 dx=$3 dy=$4 step
    if [ "$desktop" = mutter ]; then
        xdotool mousemove --window "$output" $((x + 300)) $((y - 12))
        sleep 0.3
        xdotool mousedown 1
        for step in $(seq 1 10); do
            xdotool mousemove --window "$output" $((x + 300 + dx * step / 10)) \
                $((y - 12 + dy * step / 10))
            sleep 0.05
        done
        xdotool mouseup 1
        sleep 0.5
        return
    fi
    cat >"$work/move.js" <<JS
workspace.clientList().forEach(function (window) {
    if (window.caption === "Pluffern") {
        var frame = window.frameGeometry;
        window.frameGeometry = {x: frame.x + $dx, y: frame.y + $dy, width: frame.width,
                                height: frame.height};
    }
});
JS
    local script=pluffern-move-$RANDOM
    gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.loadScript "$work/move.js" "$script" >/dev/null
    gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.start >/dev/null
    sleep 0.5
}

# The player moves the start screen and chooses the shortest match.
move_window $x0 $y0 -60 30
locate moved menu
x1=$x y1=$y
echo "the player moved the start screen to $x1,$y1"
[ "$x1,$y1" != "$x0,$y0" ] || fail "the start screen could not be moved on $desktop"
xdotool mousemove --window "$output" 799 599
/usr/bin/python3 "$here/lose.py" setup || fail "the shortest match could not be chosen"

xdotool mousemove --window "$output" $((x1 + 52)) $((y1 + 88)) click 1
locate table table
x2=$x y2=$y
echo "the table came up at $x2,$y2"
[ "$x2,$y2" = "$x1,$y1" ] || fail "the table came up at $x2,$y2, not where the start screen was"
one_title

# The player moves the table and loses the match: the start screen comes back there.
move_window $x2 $y2 40 -50
locate table-moved table
x3=$x y3=$y
echo "the player moved the table to $x3,$y3"
[ "$x3,$y3" != "$x2,$y2" ] || fail "the table could not be moved on $desktop"
xdotool mousemove --window "$output" 799 599
/usr/bin/python3 "$here/lose.py" play || fail "the match could not be lost"
locate back menu
echo "after the defeat the start screen came back at $x,$y"
[ "$x,$y" = "$x3,$y3" ] || fail "the start screen came back at $x,$y, not where the table was"
one_title

[ -z "${PLUFFERN_SHOT_DIR:-}" ] ||
    for shot in placed moved table table-moved back; do cp "$work/$shot.png" "$PLUFFERN_SHOT_DIR/${desktop}_$shot.png"; done
[ ! -s "$work/stderr" ] || fail "warnings on $desktop: $(cat "$work/stderr")"
echo "PASS: under $desktop the table came up where the player had put the start screen, and the start screen where the table was"
