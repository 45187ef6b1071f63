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
trap 'kill "${pids[@]}" 2>/dev/null || true; wait "${pids[@]}" 2>/dev/null || true; [ -z "${PLUFFERN_KEEP:-}" ] && rm -rf "$work" || cp -r "$work" "$PLUFFERN_KEEP"' EXIT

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

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$exe" 2>"$work/stderr" &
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

# Lists the windows the compositor has, by title; KWin tells through its window runner.
titles() {
    [ "$desktop" = kwin ] || return 0
    gdbus call --session --dest org.kde.KWin --object-path /WindowsRunner \
        --method org.kde.krunner1.Match "Pluffern" | grep -o "'Pluffern[^']*'" | sort | uniq -c
}

at=$(find_screen placed menu) || exit 1
read -r x0 y0 <<<"$at"
echo "$desktop placed the start screen at $x0,$y0"
titles

# Moves the start screen by -60, 30: under mutter by dragging Qt's own title bar, as the player
# does; KWin draws no frame here, and its own script moves the window.
if [ "$desktop" = mutter ]; then
    xdotool mousemove --window "$output" $((x0 + 300)) $((y0 - 12))
    sleep 0.3
    xdotool mousedown 1
    for step in $(seq 1 10); do
        xdotool mousemove --window "$output" $((x0 + 300 - 6 * step)) $((y0 - 12 + 3 * step))
        sleep 0.05
    done
    xdotool mouseup 1
else
    cat >"$work/move.js" <<'JS'
workspace.clientList().forEach(function (window) {
    if (window.caption === "Pluffern") {
        var frame = window.frameGeometry;
        window.frameGeometry = {x: frame.x - 60, y: frame.y + 30, width: frame.width,
                                height: frame.height};
    }
});
JS
    gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.loadScript "$work/move.js" pluffern-move >/dev/null
    gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.start >/dev/null
fi
sleep 0.5
at=$(find_screen moved menu) || exit 1
read -r x1 y1 <<<"$at"
echo "the player moved the start screen to $x1,$y1"
[ "$x1,$y1" != "$x0,$y0" ] || fail "the start screen could not be moved on $desktop"

xdotool mousemove --window "$output" $((x1 + 52)) $((y1 + 88)) click 1
at=$(find_screen table table) || exit 1
read -r x2 y2 <<<"$at"
echo "the table came up at $x2,$y2"
[ "$x2,$y2" = "$x1,$y1" ] || fail "the table came up at $x2,$y2, not where the start screen was"
[ "$desktop" != kwin ] || { seen=$(titles); echo "$seen"; [ "$seen" = "$(printf '%7s' 1) 'Pluffern'" ] ||
    fail "KWin knows these windows: $seen"; }

[ -z "${PLUFFERN_SHOT_DIR:-}" ] ||
    for shot in placed moved table; do cp "$work/$shot.png" "$PLUFFERN_SHOT_DIR/${desktop}_$shot.png"; done
[ ! -s "$work/stderr" ] || fail "warnings on $desktop: $(cat "$work/stderr")"
echo "PASS: under $desktop the table came up where the player had put the start screen"
