#!/bin/sh
# Renders every picture of the game from the SVG sources in this folder into
# gfx/ (files read at run time) and images/ (built into the executable).
# The output is byte-for-byte reproducible: no metadata, no timestamps,
# fixed JPEG settings, nothing random.
#
# Needs: rsvg-convert (librsvg2-bin), convert (imagemagick), fonts-dejavu,
# fonts-urw-base35.
set -eu

ART=$(cd "$(dirname "$0")" && pwd)
ROOT=$(dirname "$ART")
GFX=$ROOT/gfx
IMG=$ROOT/images
# The real ImageMagick, not a wrapper that may sit earlier on PATH.
IM=${IM:-/usr/bin/convert}
RSVG=${RSVG:-rsvg-convert}

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT INT TERM

# PNG with only the image data: no text, time, gamma or colour chunks (the
# game and its tests see plain sRGB pixels, and nothing changes per run).
png_opts="-strip -define png:exclude-chunk=bKGD,cHRM,EXIF,gAMA,iCCP,iTXt,sRGB,tEXt,zCCP,zTXt,date,tIME,pHYs,oFFs,vpAg"

svg() { # svg SOURCE OUT.png [stylesheet]
    if [ $# -ge 3 ]; then
        "$RSVG" -s "$3" "$ART/$1" -o "$2"
    else
        "$RSVG" "$ART/$1" -o "$2"
    fi
}

# png_rgba IN OUT: keep alpha
png_rgba() { "$IM" "$1" $png_opts "PNG32:$2"; }
# png_rgb IN OUT: opaque picture
png_rgb() { "$IM" "$1" -background black -alpha remove -alpha off $png_opts "PNG24:$2"; }
# jpg IN OUT
jpg() {
    "$IM" "$1" -background black -alpha remove -alpha off -strip \
        -quality 92 -sampling-factor 1x1 -interlace none "jpg:$2"
}
# gif_opaque IN OUT: 256 colours, dithered
gif_opaque() {
    "$IM" "$1" -background black -alpha remove -alpha off -strip \
        -dither FloydSteinberg -colors 256 "gif:$2"
}
# gif_keyed IN OUT MATTE: GIF knows only fully transparent or opaque pixels;
# pixels at least half covered stay, mixed with MATTE (the colour of the
# picture's own outline), the rest become transparent.
gif_keyed() {
    "$IM" "$1" -strip \
        \( +clone -alpha extract -threshold 50% \) \
        \( -clone 0 -background "$3" -alpha remove -alpha off \) \
        -delete 0 +swap -alpha off -compose CopyOpacity -composite \
        +dither -colors 255 "gif:$2"
}

# ---------------------------------------------------------------- table scene
# One scene per pose; each opponent's lifting arm stays inside its own crop.
printf '' > "$TMP/rest.css"
for who in left middle right; do
    printf '#lift-%s { display: inline; }\n#rest-%s { display: none; }\n' \
        "$who" "$who" > "$TMP/$who.css"
done
svg scene.svg "$TMP/scene_rest.png"
for who in left middle right; do
    svg scene.svg "$TMP/scene_$who.png" "$TMP/$who.css"
done

# crop NAME GEOMETRY
crop() {
    "$IM" "$TMP/scene_rest.png" -crop "$2" +repage "$TMP/$1.png"
    "$IM" "$TMP/scene_$1.png" -crop "$2" +repage "$TMP/$1_heben.png"
    png_rgb "$TMP/$1.png" "$IMG/table_$1.png"
    jpg "$TMP/$1.png" "$GFX/$1.jpg"
    jpg "$TMP/$1_heben.png" "$GFX/$1_heben.jpg"
}
crop left 198x480+0+0
crop middle 256x480+192+0
crop right 186x480+448+0

# ---------------------------------------------------------------- bottles
n=1
for b in bottle_apfelkorn bottle_whisky bottle_korn bottle_kirsche; do
    svg "$b.svg" "$TMP/$b.png"
    gif_opaque "$TMP/$b.png" "$GFX/0$n.gif"
    n=$((n + 1))
done
# The built-in first bottle is the very same picture as gfx/01.gif.
png_rgb "$GFX/01.gif" "$IMG/bottle1.png"

# ---------------------------------------------------------------- shot glasses
svg glasses.svg "$TMP/glasses.png"
for n in 1 2 3 4; do
    "$IM" "$TMP/glasses.png" -crop "18x30+$(( (n - 1) * 18 ))+0" +repage "$TMP/g$n.png"
    gif_keyed "$TMP/g$n.png" "$GFX/g$n.gif" "#4a525a"
done

# ---------------------------------------------------------------- dice
svg dice.svg "$TMP/dice.png"
for n in 1 2 3 4 5 6; do
    "$IM" "$TMP/dice.png" -crop "75x75+$(( (n - 1) * 75 ))+0" +repage "$TMP/w$n.png"
    gif_keyed "$TMP/w$n.png" "$GFX/w$n.gif" "#8a867c"
done

# ---------------------------------------------------------------- bubbles
svg bubbles.svg "$TMP/bubbles.png"
for n in 0 1 2; do
    "$IM" "$TMP/bubbles.png" -crop "532x144+0+$((n * 144))" +repage "$TMP/bubble_$n.png"
    png_rgba "$TMP/bubble_$n.png" "$IMG/bubble_$n.png"
done

# ---------------------------------------------------------------- coaster, cup
svg coaster.svg "$TMP/coaster.png"
png_rgba "$TMP/coaster.png" "$IMG/coaster.png"
svg cup.svg "$TMP/cup.png"
png_rgba "$TMP/cup.png" "$IMG/cup.png"

# ---------------------------------------------------------------- logo
svg logo.svg "$TMP/logo.png"
png_rgba "$TMP/logo.png" "$IMG/logo_info.png"
"$RSVG" -w 100 -h 80 "$ART/logo.svg" -o "$TMP/logo_small.png"
"$IM" "$TMP/logo_small.png" -background none -gravity center -extent 100x83 \
    $png_opts "PNG32:$IMG/logo_small.png"

# ---------------------------------------------------------------- icons
for s in 16 32 48 64 128 256; do
    "$RSVG" -w "$s" -h "$s" "$ART/icon.svg" -o "$TMP/icon_$s.png"
    png_rgba "$TMP/icon_$s.png" "$IMG/icon_$s.png"
done

echo "rendered into $GFX and $IMG"
