#!/usr/bin/env bash
# Every kind of bad picture, once, in the real program: the bottle 02.gif at the ">" arrow or the
# glass g1.gif at Start. Each must end the program with status 1 after a message naming the file
# with a German reason; none may hang it.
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
        no-permission) chmod 000 "$file" ;;
    esac
}

# kind, picture, German reason
cases=(
    "missing|02.gif|Datei nicht gefunden"
    "empty|g1.gif|Die Datei ist leer"
    "text|02.gif|Das ist kein Bild in einem bekannten Format"
    "directory|g1.gif|Das ist ein Ordner, keine Bilddatei"
    "fifo|02.gif|Das ist eine benannte Pipe, keine Bilddatei"
    "device|g1.gif|Das ist ein Gerät, keine Bilddatei"
    "socket|02.gif|Das ist ein Socket, keine Bilddatei"
    "after-header|g1.gif|Die GIF-Datei ist unvollständig: ihr Endzeichen fehlt"
    "half|02.gif|Die GIF-Datei ist unvollständig: ihr Endzeichen fehlt"
    "one-short|g1.gif|Die GIF-Datei ist unvollständig: ihr Endzeichen fehlt"
    "random|02.gif|Das ist kein Bild in einem bekannten Format"
    "zeros|g1.gif|Die GIF-Datei ist unvollständig: ihr Endzeichen fehlt"
    "claims-65535|02.gif|Das Bild ist mit 65535 × 65535 Pixeln zu groß für das Spiel"
    "claims-5700|g1.gif|Das Bild ist mit 5700 × 5700 Pixeln zu groß für das Spiel"
    "17-mb|02.gif|Die Datei ist zu groß für ein Bild des Spiels"
    "other-size|g1.gif|Das Bild hat 75 × 75 Pixel statt 18 × 30"
    "no-permission|02.gif|Keine Berechtigung, die Datei zu lesen"
)

for entry in "${cases[@]}"; do
    IFS='|' read -r kind picture reason <<<"$entry"
    if [ "$kind" = no-permission ] && [ "$(id -u)" = 0 ]; then
        echo "SKIP: $kind: root reads a file without read permission all the same"
        continue
    fi
    dir=$work/$kind
    mkdir "$dir"
    cp "$exe" "$dir/"
    cp -r "$gfx" "$dir/"
    spoil "$kind" "$dir/gfx/$picture"

    "$dir/$(basename "$exe")" 2>"$dir/stderr" &
    game=$!
    wait_for_windows 1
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
    echo "PASS: $kind $picture: status 1, \"$reason\""
done
