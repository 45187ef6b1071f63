#!/usr/bin/env bash
# The Windows game under Wine, on an X server of its own (e2e/run.sh): the start screen shows its
# pictures, Start opens the table, a throw shows two dice and the claim list in the table's
# colours, "Beenden" ends with status 0, and a copy whose gfx\ lacks 02.gif ends with the German
# message and status 1.
# Usage: e2e.sh <wine.sh> <wine64> <pluffern.exe>; PLUFFERN_EVIDENCE names a folder for the
# screenshots.
set -euo pipefail
. "$(dirname "$0")/../e2e/lib.sh"
wine_sh=$1 wine=$2 exe=$3 shots=${PLUFFERN_EVIDENCE:-}
# A prefix of its own, which ending the game's processes leaves to the other tests.
PLUFFERN_WINEPREFIX=$(mktemp -d)/prefix
export PLUFFERN_WINEPREFIX
game() { bash "$wine_sh" "$wine" "$@"; }
end_wine() {
    WINEPREFIX=$PLUFFERN_WINEPREFIX "$(dirname "$wine")/wineserver" -k 2>/dev/null || true
    WINEPREFIX=$PLUFFERN_WINEPREFIX "$(dirname "$wine")/wineserver" -w 2>/dev/null || true
}
trap 'end_wine; rm -rf "$(dirname "$PLUFFERN_WINEPREFIX")"' EXIT

# Mean brightness (0 to 1) and its spread over a crop WxH+X+Y of window $1.
brightness() {
    local shot
    shot=$(mktemp --suffix=.png)
    import -window "$1" "$shot"
    convert "$shot" -crop "$2" +repage -colorspace Gray -format '%[fx:mean] %[fx:standard_deviation]' info:
    rm -f "$shot"
}
# The faces of the two dice in the table's middle.
die1=60x60+247+223
die2=60x60+343+296

game "$exe" 2>/dev/null &
pid=$!
# Wine starts its own services on first use: the window may take a while.
for _ in $(seq 30); do [ "$(pluffern_windows | wc -l)" -eq 1 ] && break; sleep 1; done
wait_for_windows 1
menu=$(pluffern_windows)
[ "$(pixel_of "$menu" 600 480)" = "102,102,204" ] || fail "the start screen is not blue"
# The bottle and the logo are pictures, not the flat background.
read -r _ spread <<<"$(brightness "$menu" 193x240+343+176)"
awk -v s="$spread" 'BEGIN { exit !(s > 0.1) }' || fail "no bottle on the start screen ($spread)"
read -r _ spread <<<"$(brightness "$menu" 90x70+5+415)"
awk -v s="$spread" 'BEGIN { exit !(s > 0.1) }' || fail "no logo on the start screen ($spread)"
[ -z "$shots" ] || import -window root "$shots/wine-start-screen.png"

click_start "$menu"
# The one window shows the table in place of the start screen: its strip right of the buttons,
# below the scene, turns to the table's black background.
for _ in $(seq 50); do
    [ "$(pluffern_windows | wc -l)" -eq 1 ] && [ "$(pixel_of "$menu" 600 488)" = "0,0,0" ] && break
    sleep 0.1
done
wait_for_windows 1
table=$(pluffern_windows)
[ "$table" = "$menu" ] || fail "Start opened another window"
[ "$(pixel_of "$table" 600 488)" = "0,0,0" ] || fail "Start did not open the table"
read -r before _ <<<"$(brightness "$table" $die1)"
click_wuerfeln "$table"
xdotool mousemove --window "$table" 600 300
# The cup is shaken for a second or two, then both dice lie white on the coaster.
shown=
for _ in $(seq 40); do
    read -r one _ <<<"$(brightness "$table" $die1)"
    read -r two _ <<<"$(brightness "$table" $die2)"
    if awk -v a="$one" -v b="$two" 'BEGIN { exit !(a > 0.6 && b > 0.6) }'; then
        shown=1
        break
    fi
    sleep 0.25
done
[ -n "$shown" ] || fail "no two dice after the throw ($before before, $one and $two after)"
# The claim list's white text on its own dark field, as on Linux, not on a light native one.
read -r field _ <<<"$(brightness "$table" 140x14+12+468)"
awk -v f="$field" 'BEGIN { exit !(f < 0.3) }' || fail "the claim list's field is light ($field)"
[ -z "$shots" ] || import -window root "$shots/wine-table-after-throw.png"
echo "PASS: start screen with its pictures, Start opens the table, a throw shows two dice" \
    "(brightness $before before, $one and $two after)"
end_wine
wait $pid 2>/dev/null || true

# "Beenden" on a new start screen.
game "$exe" 2>/dev/null &
pid=$!
for _ in $(seq 30); do [ "$(pluffern_windows | wc -l)" -eq 1 ] && break; sleep 1; done
wait_for_windows 1
click_beenden "$(pluffern_windows)"
expect_clean_exit $pid '"Beenden"'
echo "PASS: \"Beenden\" ends the program with status 0"

# A copy whose gfx\ lacks 02.gif: the right arrow reads it.
dir=$(mktemp -d)
cp -r "$(dirname "$exe")"/. "$dir/"
rm "$dir/gfx/02.gif"
game "$dir/$(basename "$exe")" 2>"$dir/stderr" &
pid=$!
for _ in $(seq 30); do [ "$(pluffern_windows | wc -l)" -eq 1 ] && break; sleep 1; done
wait_for_windows 1
click_next_bottle "$(pluffern_windows)"
sleep 2
xdotool key Return   # closes the error box
status=0
wait $pid || status=$?
message="Das Bild \"$(game winepath.exe -w "$dir/gfx/02.gif" 2>/dev/null | tr -d '\r')\" kann nicht geladen werden: Datei nicht gefunden"
[ "$status" -eq 1 ] || fail "a missing 02.gif ended the program with status $status"
grep -qF "$message" "$dir/stderr" || fail "stderr lacks '$message': $(cat "$dir/stderr")"
rm -rf "$dir"
echo "PASS: a missing gfx\\02.gif ends the program with status 1 and: $message"
