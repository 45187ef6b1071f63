#!/usr/bin/env bash
# Every kind of bad picture, once, in the real program: the bottle 02.gif at the ">" arrow or the
# glass g1.gif at Start. Each must end the program with status 1 after a message naming the file
# with a German reason; none may hang it. A picture that is whole though not as shipped (another
# size, a GIF without its trailer byte) is shown instead, unscaled from its control's top left
# corner; with PLUFFERN_SHOT_DIR set, the screenshots of those are kept there.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
exe=$1
gfx=$(dirname "$exe")/gfx

game=
work=$(mktemp -d)
cleanup() {
    if [ -n "$game" ]; then
        kill "$game" 2>/dev/null || true
    fi
    chmod -R u+rwx "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The picture's size in its header becomes $2 x $2 (screen and image descriptor).
claim_size() {
    perl -e 'local $/; open my $f, "<:raw", $ARGV[0] or die; my $d = <$f>; close $f;
        my $size = pack("vv", $ARGV[1], $ARGV[1]);
        my $at = index($d, "\x2C\0\0\0\0" . substr($d, 6, 4)); die "no image" if $at < 0;
        substr($d, 6, 4) = $size; substr($d, $at + 5, 4) = $size;
        open $f, ">:raw", $ARGV[0] or die; print $f $d' "$1" "$2"
}

# Only the signature, the screen descriptor and the colour table are left.
cut_after_header() {
    perl -e 'local $/; open my $f, "<:raw", $ARGV[0] or die; my $d = <$f>; close $f;
        my $flags = ord(substr($d, 10, 1));
        my $length = 13 + (($flags & 0x80) ? 3 << (($flags & 7) + 1) : 0);
        truncate($ARGV[0], $length) or die' "$1"
}

# An SVG picture whose image is the file $1.
svg_of() {
    printf '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="75" height="75"><image width="75" height="75" xlink:href="%s"/></svg>\n' "$1"
}

# Spoils $2 (a path) in the way $1.
spoil() {
    local kind=$1 file=$2 size
    size=$(stat -c %s "$file")
    case $kind in
        missing) rm "$file" ;;
        empty) : >"$file" ;;
        text) echo "Das ist kein Bild, sondern ein Text." >"$file" ;;
        directory) rm "$file" && mkdir "$file" ;;
        fifo) rm "$file" && mkfifo "$file" ;;
        device) rm "$file" && ln -s /dev/zero "$file" ;;
        socket) rm "$file" && perl -MIO::Socket::UNIX -e \
            'IO::Socket::UNIX->new(Type => SOCK_STREAM(), Local => $ARGV[0], Listen => 1) or die' \
            "$file" ;;
        after-header) cut_after_header "$file" ;;
        half) truncate -s $((size / 2)) "$file" ;;
        one-short) truncate -s $((size - 1)) "$file" ;;
        random) perl -e 'srand(7); print map { chr(int(rand(256))) } 1 .. $ARGV[0]' "$size" >"$file" ;;
        zeros) dd if=/dev/zero of="$file" bs=1 seek=$((size * 3 / 4)) count=256 conv=notrunc status=none ;;
        claims-65535) claim_size "$file" 65535 ;;
        claims-5700) claim_size "$file" 5700 ;;
        17-mb) truncate -s 17M "$file" ;;
        other-size) cp "$gfx/w1.gif" "$file" ;;
        bmp) convert "$file[0]" "bmp:$file" ;;
        xpm) convert "$file[0]" "xpm:$file" ;;
        svg-pipe) mkfifo "$work/pipe" && svg_of "$work/pipe" >"$file" ;;
        svg-file) cp "$gfx/w1.gif" "$work/outside.gif" && svg_of "$work/outside.gif" >"$file" ;;
        bottle-dice) for face in 1 2 3 4 5 6; do cp "$gfx/01.gif" "$(dirname "$file")/w$face.gif"; done ;;
        no-permission) chmod 000 "$file" ;;
    esac
}

# kind, picture, German reason
cases=(
    "missing|02.gif|Datei nicht gefunden"
    "empty|g1.gif|Die Datei ist leer"
    "text|02.gif|Das ist keine GIF-Datei"
    "directory|g1.gif|Das ist ein Ordner, keine Bilddatei"
    "fifo|02.gif|Das ist eine benannte Pipe, keine Bilddatei"
    "device|g1.gif|Das ist ein Gerät, keine Bilddatei"
    "socket|02.gif|Das ist ein Socket, keine Bilddatei"
    "after-header|g1.gif|Die GIF-Datei ist unvollständig: ihre Bilddaten fehlen"
    "half|02.gif|Die GIF-Datei ist unvollständig: ihre Bilddaten brechen ab"
    "one-short|g1.gif|shown"
    "random|02.gif|Das ist keine GIF-Datei"
    "zeros|g1.gif|Die Bilddaten sind beschädigt"
    "claims-65535|02.gif|Das Bild ist mit 65535 × 65535 Pixeln zu groß für das Spiel"
    "claims-5700|g1.gif|Das Bild ist mit 5700 × 5700 Pixeln zu groß für das Spiel"
    "17-mb|02.gif|Die Datei ist zu groß für ein Bild des Spiels"
    "other-size|g1.gif|shown"
    "other-size|02.gif|shown"
    "bottle-dice|w1.gif|shown"
    "no-permission|02.gif|Keine Berechtigung, die Datei zu lesen"
    "bmp|02.gif|Das ist keine GIF-Datei"
    "xpm|g1.gif|Das ist keine GIF-Datei"
    "svg-pipe|g1.gif|Das ist keine GIF-Datei"
    "svg-file|02.gif|Das ist keine GIF-Datei"
)

# The colour of pixel ($2, $3) of picture file $1 as "r,g,b".
pixel_of_file() {
    convert "$1[0]" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

# The game of $3 runs on with the picture $2 spoilt in the way $1: it reads and shows it where its
# control's top left corner is, then ends cleanly at "Beenden" or on closing the table.
expect_shown() {
    local kind=$1 picture=$2 dir=$3 menu window x y
    menu=$(pluffern_windows)
    case $picture in
        02.gif) click_next_bottle "$menu"; window=$menu; x=344; y=176 ;;
        g1.gif) click_start "$menu"; window= ; x=312; y=248 ;;
        w1.gif) click_start "$menu"; window= ; x=240; y=216 ;;
    esac
    if [ -z "$window" ]; then
        for _ in $(seq 100); do
            window=$(pluffern_windows)
            [ "$(wc -w <<<"$window")" -eq 1 ] && [ "$(pixel_of "$window" 600 488)" = "0,0,0" ] && break
            sleep 0.1
        done
        [ "$(wc -w <<<"$window")" -eq 1 ] && [ "$(pixel_of "$window" 600 488)" = "0,0,0" ] ||
            fail "$kind: no table shown"
    fi
    if [ "$picture" = w1.gif ]; then
        click_wuerfeln "$window"
    fi
    # The picture's pixel (10, 10), 10 pixels right of and below its control's corner.
    local want seen=
    want=$(pixel_of_file "$dir/gfx/$picture" 10 10)
    for _ in $(seq 50); do
        seen=$(pixel_of "$window" $((x + 10)) $((y + 10)))
        [ "$seen" = "$want" ] && break
        sleep 0.1
    done
    [ "$seen" = "$want" ] || fail "$kind $picture: ($((x + 10)), $((y + 10))) is $seen, not the picture's $want"
    if [ -n "${PLUFFERN_SHOT_DIR:-}" ]; then
        import -window "$window" "$PLUFFERN_SHOT_DIR/shown_${kind}_${picture%.gif}.png"
    fi
    [ "$(pluffern_windows | wc -l)" -eq 1 ] || fail "$kind $picture: an error box opened"
    if grep -q "kann nicht geladen werden" "$dir/stderr"; then
        fail "$kind $picture: $(cat "$dir/stderr")"
    fi
    if [ "$picture" = 02.gif ]; then   # still on the start screen
        click_beenden "$menu"
    else
        kill -TERM "$game"
    fi
    local status=0
    wait "$game" || status=$?
    game=
    [ "$status" -eq 0 ] || [ "$status" -eq 143 ] || fail "$kind $picture: the game ended with status $status"
    echo "PASS: $kind $picture: shown from its control's top left corner"
}

for entry in "${cases[@]}"; do
    IFS='|' read -r kind picture reason <<<"$entry"
    if [ "$kind" = no-permission ] && [ "$(id -u)" = 0 ]; then
        echo "SKIP: $kind: root reads a file without read permission all the same"
        continue
    fi
    dir=$work/$kind-$picture
    mkdir "$dir"
    cp "$exe" "$dir/"
    cp -r "$gfx" "$dir/"
    spoil "$kind" "$dir/gfx/$picture"

    # The SVG's image lies outside gfx/: the trace shows whether anything opens it.
    traced=()
    if [ "$kind" = svg-file ] && command -v strace >/dev/null; then
        traced=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
            strace -f -qq -o "$dir/trace" -e trace=open,openat,openat2)
    fi
    "${traced[@]}" "$dir/$(basename "$exe")" 2>"$dir/stderr" &
    game=$!
    wait_for_windows 1
    if [ "$reason" = shown ]; then
        expect_shown "$kind" "$picture" "$dir"
        continue
    fi
    if [ "$picture" = 02.gif ]; then
        click_next_bottle "$(pluffern_windows)"
    else
        click_start "$(pluffern_windows)"
    fi
    wait_for_windows 2                            # the start screen and the error box
    expected="pluffern: Das Bild \"$dir/gfx/$picture\" kann nicht geladen werden: $reason"
    grep -qxF "$expected" "$dir/stderr" || fail "$kind: stderr says $(cat "$dir/stderr")"
    xdotool key Return                            # closes the error box
    for _ in $(seq 50); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game" 2>/dev/null && fail "$kind: the program still runs 5 s after the error box"
    status=0
    wait "$game" || status=$?
    game=
    [ "$status" -eq 1 ] || fail "$kind: the program ended with status $status"
    if [ ${#traced[@]} -gt 0 ]; then
        grep -q "$dir/gfx/$picture" "$dir/trace" || fail "$kind: the trace shows no open of $picture"
        if grep -F "$work/outside.gif" "$dir/trace"; then
            fail "$kind: the game opened the file the SVG names"
        fi
    fi
    echo "PASS: $kind $picture: status 1, \"$reason\""
done
