#!/usr/bin/env bash
# Builds the .deb and the .tar.gz with CPack, checks the .deb as Debian would (lintian, the
# program's hardening, the AppStream metadata composed as a software centre's catalogue), unpacks
# it into a temporary root as dpkg would install it, and starts the unpacked game through its
# desktop entry's command: the start screen, then after Start the table, which reads its glass
# from the installed gfx/.
# Usage: package.sh <pluffern> <build folder> <cpack> <application id> <hardened|plain>;
# PLUFFERN_SHOT_DIR keeps the screenshots. A plain build (a debug or a sanitizer build) is not
# hardened and not what a distribution ships: lintian and hardening-check judge only a hardened
# build's package.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
built=$1
build=$2
cpack=$3
id=$4
hardened=$5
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

[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] ||
    fail "the package does not recommend qt6-wayland: $(dpkg-deb -f "$deb" Recommends)"

# Every tag lintian knows fails, down to the pedantic and experimental ones, except what the
# package's own overrides name with their reason (usr/share/lintian/overrides/pluffern).
if [ "$hardened" = hardened ]; then
    lintian --display-info --display-experimental --pedantic \
        --fail-on error,warning,info,pedantic,experimental "$deb" >"$work/lintian.log" 2>&1 ||
        fail "lintian: $(cat "$work/lintian.log")"
    sed 's/^/lintian: /' "$work/lintian.log"
fi

root=$work/root
dpkg -x "$deb" "$root"
program=$root/usr/libexec/pluffern/pluffern
[ -f "$program" ] && [ ! -e "$root/usr/bin" ] || fail "the program is not in usr/libexec/pluffern"
[ "$(readlink "$root/usr/games/pluffern")" = ../libexec/pluffern/pluffern ] ||
    fail "usr/games/pluffern is not the relative link to the program: $(ls -l "$root/usr/games")"
[ "$(readlink "$root/usr/libexec/pluffern/gfx")" = ../../share/pluffern/gfx ] ||
    fail "gfx/ beside the program is not the relative link to the pictures"
for picture in w1.gif w1@2x.gif middle_heben.jpg middle_heben@2x.jpg; do
    [ -f "$root/usr/share/pluffern/gfx/$picture" ] || fail "gfx/$picture is not installed"
done

# Debian 12's C start files carry no control-flow marking, so no program linked there can
# carry it (Debian's own do not either): that check alone is left out.
if [ "$hardened" = hardened ]; then
    for binary in "$built" "$program"; do
        hardening-check --nocfprotection "$binary" >"$work/hardening.log" 2>&1 ||
            fail "hardening-check: $(cat "$work/hardening.log")"
    done
    sed 's/^/hardening-check: /' "$work/hardening.log"
else
    echo "a plain build: lintian and hardening-check judge the hardened build's package"
fi
! readelf -S "$program" | grep -q ' \.comment ' || fail "the packaged program has a .comment section"

share=$root/usr/share
# The metadata and the desktop entry it names, where a software centre looks for them.
# The one remark allowed is the one tests/metadata.sh explains.
appstreamcli validate-tree --no-net --pedantic --no-color "$root" >"$work/appstream.log" 2>&1 &&
    ! grep -E '^ *[EWIP]: ' "$work/appstream.log" | grep -Evq ': unknown-tag developer$' ||
    fail "appstreamcli: $(cat "$work/appstream.log")"
icon=$(sed -n 's/^Icon=//p' "$share/applications/$id.desktop")
for size in 16 32 48 64 128 256; do
    file=$share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ "$(identify -format %wx%h "$file")" = "${size}x${size}" ] || fail "no $size px icon $file"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$icon.svg" || fail "no scalable icon"
# A software centre's catalogue, composed from the unpacked package. Its one remark is the one
# the metadata's own test explains: AppStream 0.16 does not know <developer id>.
appstreamcli compose --no-color --no-net --print-report=full --result-root="$work/catalogue" \
    --origin=pluffern "$root" >"$work/compose.log" 2>&1 || fail "compose: $(cat "$work/compose.log")"
hints=$(sed 's/\x1b\[[0-9;]*m//g' "$work/compose.log" |
    awk '/^  [EWIP]: / {tag = $2; getline; print tag " " $0}')
[ "$hints" = 'asv-unknown-tag      `:42` - developer' ] || fail "compose: $(cat "$work/compose.log")"
zgrep -q "<id>$id</id>" "$work"/catalogue/usr/share/swcatalog/xml/pluffern.xml.gz ||
    fail "the catalogue does not list $id"

tar -tvzf "$tgz" >"$work/tgz.list"
grep -q ' pluffern-[^/]*/games/pluffern -> \.\./libexec/pluffern/pluffern$' "$work/tgz.list" ||
    fail "the archive has no command in its games/: $(grep games/ "$work/tgz.list")"
grep -q ' pluffern-[^/]*/libexec/pluffern/gfx -> \.\./\.\./share/pluffern/gfx$' "$work/tgz.list" &&
    grep -q ' pluffern-[^/]*/share/pluffern/gfx/w6@2x.gif$' "$work/tgz.list" ||
    fail "the archive has no gfx/ beside the program"

# Started as a desktop starts it: the entry's command, looked up on the PATH.
command=$(sed -n 's/^Exec=//p' "$share/applications/$id.desktop")
[ "$command" = pluffern ] || fail "the desktop entry runs '$command'"
PATH=$root/usr/games:$PATH "$command" 2>"$work/stderr" &
game=$!
wait_for_windows 1
[ "$(readlink "/proc/$game/exe")" = "$program" ] ||
    fail "the running program is $(readlink "/proc/$game/exe")"
menu=$(pluffern_windows)
[ "$(pixel_of "$menu" 600 480)" = "102,102,204" ] || fail "the start screen is not blue"
[ -z "${PLUFFERN_SHOT_DIR:-}" ] || import -window "$menu" "$PLUFFERN_SHOT_DIR/installed_menu.png"
click_start "$menu"
sleep 1
wait_for_windows 1
table=$(pluffern_windows)
[ "$table" = "$menu" ] || fail "Start opened another window: $(cat "$work/stderr")"
[ "$(pixel_of "$table" 600 488)" = "0,0,0" ] || fail "the window does not show the game table: $(cat "$work/stderr")"
[ -z "${PLUFFERN_SHOT_DIR:-}" ] || import -window "$table" "$PLUFFERN_SHOT_DIR/installed_table.png"
kill -0 "$game" || fail "the game ended: $(cat "$work/stderr")"
echo "PASS: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) and $(basename "$tgz") built;" \
    "the unpacked game runs as '$command' from its package's folders"
