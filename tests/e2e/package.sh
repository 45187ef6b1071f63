#!/usr/bin/env bash
# Builds the .deb and the .tar.gz with CPack, unpacks the .deb into a temporary root as dpkg
# would install it, and starts the unpacked game through its desktop entry's command: the start
# screen, then after Start the table, which reads its glass from the installed gfx/.
# Usage: package.sh <pluffern> <build folder> <cpack> <application id>; PLUFFERN_SHOT_DIR keeps
# the screenshots.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
build=$2
cpack=$3
id=$4
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT

# CPack first brings the build up to date; with make that check is quicker in parallel.
MAKEFLAGS=-j$(nproc) "$cpack" --config "$build/CPackConfig.cmake" -G 'DEB;TGZ' -B "$work/out" \
    >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(echo "$work"/out/pluffern_*.deb)
tgz=$(echo "$work"/out/pluffern-*.tar.gz)
[ -f "$deb" ] && [ -f "$tgz" ] || fail "cpack made: $(ls "$work/out")"

depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-arkpandora libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
        fail "the package does not depend on $package: $depends"
done

root=$work/root
dpkg -x "$deb" "$root"
[ "$(readlink "$root/usr/bin/pluffern")" = ../lib/pluffern/pluffern ] ||
    fail "usr/bin/pluffern is not the relative link to the program: $(ls -l "$root/usr/bin")"
for picture in w1.gif w1@2x.gif middle_heben.jpg middle_heben@2x.jpg; do
    [ -f "$root/usr/lib/pluffern/gfx/$picture" ] || fail "gfx/$picture is not installed"
done

share=$root/usr/share
# The metadata and the desktop entry it names, where a software centre looks for them.
appstreamcli validate-tree --no-net --strict "$root" >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli: $(cat "$work/appstream.log")"
icon=$(sed -n 's/^Icon=//p' "$share/applications/$id.desktop")
for size in 16 32 48 64 128 256; do
    file=$share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ "$(identify -format %wx%h "$file")" = "${size}x${size}" ] || fail "no $size px icon $file"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$icon.svg" || fail "no scalable icon"

tar -tvzf "$tgz" >"$work/tgz.list"
grep -q ' pluffern-[^/]*/bin/pluffern -> \.\./lib/pluffern/pluffern$' "$work/tgz.list" ||
    fail "the archive has no command on its bin/: $(grep bin/ "$work/tgz.list")"
grep -q ' pluffern-[^/]*/lib/pluffern/gfx/w6@2x.gif$' "$work/tgz.list" ||
    fail "the archive has no gfx/ beside the program"

# Started as a desktop starts it: the entry's command, looked up on the PATH.
command=$(sed -n 's/^Exec=//p' "$share/applications/$id.desktop")
[ "$command" = pluffern ] || fail "the desktop entry runs '$command'"
PATH=$root/usr/bin:$PATH "$command" 2>"$work/stderr" &
game=$!
wait_for_windows 1
[ "$(readlink "/proc/$game/exe")" = "$root/usr/lib/pluffern/pluffern" ] ||
    fail "the running program is $(readlink "/proc/$game/exe")"
menu=$(pluffern_windows)
[ "$(pixel_of "$menu" 600 480)" = "102,102,204" ] || fail "the start screen is not blue"
[ -z "${PLUFFERN_SHOT_DIR:-}" ] || import -window "$menu" "$PLUFFERN_SHOT_DIR/installed_menu.png"
click_start "$menu"
sleep 1
wait_for_windows 1
table=$(pluffern_windows)
[ "$table" != "$menu" ] || fail "Start did not open the table: $(cat "$work/stderr")"
[ "$(pixel_of "$table" 600 488)" = "0,0,0" ] || fail "the window left is not the game table"
[ -z "${PLUFFERN_SHOT_DIR:-}" ] || import -window "$table" "$PLUFFERN_SHOT_DIR/installed_table.png"
kill -0 "$game" || fail "the game ended: $(cat "$work/stderr")"
echo "PASS: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) and $(basename "$tgz") built;" \
    "the unpacked game runs as '$command' from its package's folders"
