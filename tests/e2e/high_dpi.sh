#!/usr/bin/env bash
# Screenshots of both windows at scale 1 and at scale 2 (QT_SCALE_FACTOR=2): at scale 2 each
# window has twice the pixels, its layout is the scale-1 screenshot's, and the scene shows the
# 2x renderings of its pictures, finer than the 1x ones blown up.
# Usage: high_dpi.sh <pluffern> <images folder of the sources>; PLUFFERN_SHOT_DIR keeps the shots.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
exe=$1
images=$2
shots=${PLUFFERN_SHOT_DIR:-$(mktemp -d)}
mkdir -p "$shots"

# Root-mean-square difference of two pictures of one size, 0 (same) to 1. (compare exits 1 when
# they differ.)
rmse() {
    { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed 's/.*(\(.*\))/\1/'
}

# The largest mean difference over 9 x 9 pixels between two pictures of one size, both softened
# first so that glyphs hinted for another resolution count little and a moved control much.
largest_local_difference() {
    convert "$1" -blur 0x1 "$shots/a.png"
    convert "$2" -blur 0x1 "$shots/b.png"
    convert "$shots/a.png" "$shots/b.png" -compose difference -composite -colorspace gray \
        -statistic mean 9x9 -format '%[fx:maxima]' info:
    rm -f "$shots/a.png" "$shots/b.png"
}

below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

# shoot SCALE: the start screen, then (after Start) the table, into $shots/{menu,table}_SCALE.png
shoot() {
    local scale=$1 game menu table
    QT_SCALE_FACTOR=$scale "$exe" &
    game=$!
    wait_for_windows 1
    menu=$(pluffern_windows)
    xdotool mousemove 1590 1190   # off both windows: no entry lit
    sleep 0.5
    import -window "$menu" "$shots/menu_$scale.png"
    click_start "$menu" "$scale"
    sleep 1
    wait_for_windows 1
    table=$(pluffern_windows)
    xdotool mousemove 1590 1190
    sleep 0.5
    import -window "$table" "$shots/table_$scale.png"
    kill "$game"
    wait "$game" 2>/dev/null || true
}

shoot 1
shoot 2

for window in menu table; do
    one=$shots/${window}_1.png two=$shots/${window}_2.png
    [ "$(identify -format %wx%h "$one")" = 636x494 ] || fail "$window at scale 1: $(identify "$one")"
    [ "$(identify -format %wx%h "$two")" = 1272x988 ] || fail "$window at scale 2: $(identify "$two")"
    convert "$two" -filter box -resize 50% "$shots/${window}_2_shrunk.png"
    local_difference=$(largest_local_difference "$one" "$shots/${window}_2_shrunk.png")
    below "$local_difference" 0.15 ||
        fail "$window at scale 2 shrunk differs from scale 1 by $local_difference somewhere"
    echo "$window: 1272x988 at scale 2, shrunk by 2 within $local_difference of scale 1"
done

# scene WINDOW X Y W H PICTURE PX PY: the part of the window at (X, Y), W x H pixels at scale 1,
# shows the PICTURE's part at (PX, PY): at scale 2 as its 2x file, with more detail than the
# scale-1 screenshot blown up.
scene() {
    local window=$1 x=$2 y=$3 w=$4 h=$5 picture=$6 px=$7 py=$8 sharp blown
    convert "$shots/${window}_2.png" -crop "$((2 * w))x$((2 * h))+$((2 * x))+$((2 * y))" +repage \
        "$shots/part.png"
    convert "$images/${picture}@2x.png" -crop "$((2 * w))x$((2 * h))+$((2 * px))+$((2 * py))" \
        +repage "$shots/part_2x.png"
    convert "$shots/${window}_1.png" -crop "${w}x${h}+${x}+${y}" +repage -filter triangle \
        -resize 200% "$shots/part_blown.png"
    sharp=$(rmse "$shots/part.png" "$shots/part_2x.png")
    blown=$(rmse "$shots/part.png" "$shots/part_blown.png")
    rm -f "$shots"/part*.png
    below "$sharp" 0.005 || fail "$picture at scale 2 is not its 2x file: difference $sharp"
    below 0.02 "$blown" || fail "$picture at scale 2 looks like 1x blown up: difference $blown"
    echo "$picture: the 2x file on screen (difference $sharp), 1x blown up differs by $blown"
}

scene table 60 160 60 80 table_left 60 160      # the left opponent's face
scene table 260 70 130 130 table_middle 68 70   # the middle opponent's face
scene table 500 160 80 80 table_right 52 160    # the right opponent's face
scene menu 364 200 150 200 bottle1 20 24        # the bottle

[ -n "${PLUFFERN_SHOT_DIR:-}" ] || rm -rf "$shots"
echo "PASS: both windows are twice as large at scale 2, laid out as at scale 1, and sharp"
