#!/bin/sh
# Renders every picture of the game from the SVG sources in this folder into
# gfx/ (files read at run time) and images/ (built into the executable), each
# once at its own size as name.ext and once at twice the size as name@2x.ext
# for screens with a device pixel ratio of 2.
# The output is byte-for-byte reproducible: no metadata, no timestamps,
# fixed JPEG settings, nothing random.
#
# Needs: rsvg-convert (librsvg2-bin), convert (imagemagick), png2icns (icnsutils),
# fonts-dejavu, fonts-urw-base35.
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

# The scale being rendered: Z is 1 or 2, AT is the file name suffix.
Z=1
AT=
# px N: N pixels of the 1x picture at the scale being rendered
px() { echo $(($1 * Z)); }
# geometry W H X Y: a crop rectangle given at 1x, at the scale being rendered
geometry() { echo "$(px "$1")x$(px "$2")+$(px "$3")+$(px "$4")"; }

svg() { # svg SOURCE OUT.png [stylesheet]
    if [ $# -ge 3 ]; then
        "$RSVG" -z "$Z" -s "$3" "$ART/$1" -o "$2"
    else
        "$RSVG" -z "$Z" "$ART/$1" -o "$2"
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

render() {
    # ------------------------------------------------------------ table scene
    # One scene per pose; each opponent's lifting arm stays inside its own crop.
    svg scene.svg "$TMP/scene_rest.png"
    for who in left middle right; do
        printf '#lift-%s { display: inline; }\n#rest-%s { display: none; }\n' \
            "$who" "$who" > "$TMP/$who.css"
        svg scene.svg "$TMP/scene_$who.png" "$TMP/$who.css"
    done

    # crop NAME W H X Y
    crop() {
        g=$(geometry "$2" "$3" "$4" "$5")
        "$IM" "$TMP/scene_rest.png" -crop "$g" +repage "$TMP/$1.png"
        "$IM" "$TMP/scene_$1.png" -crop "$g" +repage "$TMP/$1_heben.png"
        png_rgb "$TMP/$1.png" "$IMG/table_$1$AT.png"
        jpg "$TMP/$1.png" "$GFX/$1$AT.jpg"
        jpg "$TMP/$1_heben.png" "$GFX/$1_heben$AT.jpg"
    }
    crop left 198 480 0 0
    crop middle 256 480 192 0
    crop right 186 480 448 0

    # ------------------------------------------------------------ bottles
    n=1
    for b in bottle_apfelkorn bottle_whisky bottle_korn bottle_kirsche; do
        svg "$b.svg" "$TMP/$b.png"
        gif_opaque "$TMP/$b.png" "$GFX/0$n$AT.gif"
        n=$((n + 1))
    done
    # The built-in first bottle is the very same picture as gfx/01.gif.
    png_rgb "$GFX/01$AT.gif" "$IMG/bottle1$AT.png"

    # ------------------------------------------------------------ shot glasses
    svg glasses.svg "$TMP/glasses.png"
    for n in 1 2 3 4; do
        "$IM" "$TMP/glasses.png" -crop "$(geometry 18 30 $(((n - 1) * 18)) 0)" +repage "$TMP/g$n.png"
        gif_keyed "$TMP/g$n.png" "$GFX/g$n$AT.gif" "#4a525a"
    done

    # ------------------------------------------------------------ dice
    svg dice.svg "$TMP/dice.png"
    for n in 1 2 3 4 5 6; do
        "$IM" "$TMP/dice.png" -crop "$(geometry 75 75 $(((n - 1) * 75)) 0)" +repage "$TMP/w$n.png"
        gif_keyed "$TMP/w$n.png" "$GFX/w$n$AT.gif" "#8a867c"
    done

    # ------------------------------------------------------------ bubbles
    svg bubbles.svg "$TMP/bubbles.png"
    for n in 0 1 2; do
        "$IM" "$TMP/bubbles.png" -crop "$(geometry 532 144 0 $((n * 144)))" +repage "$TMP/bubble_$n.png"
        png_rgba "$TMP/bubble_$n.png" "$IMG/bubble_$n$AT.png"
    done

    # ------------------------------------------------------------ coaster, cup
    svg coaster.svg "$TMP/coaster.png"
    png_rgba "$TMP/coaster.png" "$IMG/coaster$AT.png"
    svg cup.svg "$TMP/cup.png"
    png_rgba "$TMP/cup.png" "$IMG/cup$AT.png"

    # ------------------------------------------------------------ logo
    svg logo.svg "$TMP/logo.png"
    png_rgba "$TMP/logo.png" "$IMG/logo_info$AT.png"
    "$RSVG" -w "$(px 100)" -h "$(px 80)" "$ART/logo.svg" -o "$TMP/logo_small.png"
    # One row above the logo, two below, at either scale.
    "$IM" "$TMP/logo_small.png" -background none -gravity northwest \
        -extent "$(px 100)x$(px 83)+0-$(px 1)" $png_opts "PNG32:$IMG/logo_small$AT.png"

    # ------------------------------------------------------------ icons
    for s in 16 32 48 64 128 256; do
        "$RSVG" -w "$(px $s)" -h "$(px $s)" "$ART/icon.svg" -o "$TMP/icon_$s.png"
        png_rgba "$TMP/icon_$s.png" "$IMG/icon_$s$AT.png"
    done
}

Z=1 AT= render
Z=2 AT=@2x render

# The program's icon for Windows (.ico) and for a macOS bundle (.icns, from png2icns of
# icnsutils), from the icons just rendered.
"$IM" $(for s in 16 32 48 64 128 256; do echo "$IMG/icon_$s.png"; done) \
    "ico:$ROOT/packaging/windows/pluffern.ico"
png2icns "$ROOT/packaging/macos/pluffern.icns" "$IMG/icon_16.png" "$IMG/icon_32.png" \
    "$IMG/icon_128.png" "$IMG/icon_256.png" "$IMG/icon_256@2x.png" >/dev/null

echo "rendered into $GFX and $IMG"
