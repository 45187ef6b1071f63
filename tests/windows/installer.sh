#!/usr/bin/env bash
# The installer under Wine, on an X server of its own (e2e/run.sh): installs silently (/S) for the
# user, without administrator rights; the installed game starts from its folder and "Beenden"
# ends it; the uninstaller removes it, its Start-menu entry and its entry in the list of
# programs, and once the system has started again nothing is left that was not there before.
# Usage: installer.sh <wine.sh> <wine64> <setup.exe>; PLUFFERN_EVIDENCE names a folder for the
# lists of files before, with and after the game.
set -euo pipefail
. "$(dirname "$0")/../e2e/lib.sh"
wine_sh=$1 wine=$2 setup=$3 lists=${PLUFFERN_EVIDENCE:-$(mktemp -d)}
PLUFFERN_WINEPREFIX=$(mktemp -d)/prefix
export PLUFFERN_WINEPREFIX
prefix=$PLUFFERN_WINEPREFIX
run() { bash "$wine_sh" "$wine" "$@"; }
wineserver() { WINEPREFIX=$prefix "$(dirname "$wine")/wineserver" "$@"; }
trap 'wineserver -k 2>/dev/null || true; rm -rf "$(dirname "$prefix")"' EXIT
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pluffern'
# The user's files, as the Wine prefix holds them.
files() { (cd "$prefix/drive_c/users" && find . -type f -o -type l | LC_ALL=C sort); }

run wineboot --init >/dev/null 2>&1
wineserver -w
files >"$lists/files-before.txt"

run "$setup" /S
wineserver -w
files >"$lists/files-installed.txt"
folder=$(find "$prefix/drive_c/users" -path '*/AppData/Local/Programs/Pluffern' -type d)
[ -n "$folder" ] || fail "nothing installed in %LOCALAPPDATA%\\Programs\\Pluffern"
for file in pluffern.exe Qt6Widgets.dll platforms/qwindows.dll gfx/01.gif gfx/w6.gif Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "the installer left out $file"
done
grep -q '/Start Menu/Programs/Pluffern.lnk$' "$lists/files-installed.txt" ||
    fail "no Start-menu entry"
run reg query "$key" /v UninstallString 2>/dev/null | grep -q 'Uninstall.exe' ||
    fail "no entry in the list of programs"
echo "PASS: installed silently into $(run winepath.exe -w "$folder" 2>/dev/null | tr -d '\r')," \
    "$(($(wc -l <"$lists/files-installed.txt") - $(wc -l <"$lists/files-before.txt"))) files"

(cd "$folder" && run ./pluffern.exe 2>/dev/null) &
pid=$!
for _ in $(seq 30); do [ "$(pluffern_windows | wc -l)" -eq 1 ] && break; sleep 1; done
wait_for_windows 1
[ "$(pixel_of "$(pluffern_windows)" 600 480)" = "102,102,204" ] || fail "the installed game shows no start screen"
click_beenden "$(pluffern_windows)"
expect_clean_exit $pid '"Beenden" in the installed game'
echo "PASS: the installed game starts from its folder and \"Beenden\" ends it with status 0"

run "$folder/Uninstall.exe" /S
wineserver -w   # the uninstaller goes on from a copy of itself
# That copy in %TEMP% is deleted when the system starts next, as Windows does it.
run wineboot --restart >/dev/null 2>&1
wineserver -w
files >"$lists/files-after.txt"
[ ! -e "$folder" ] || fail "the uninstaller left $(find "$folder" | head -n 5)"
! run reg query "$key" >/dev/null 2>&1 || fail "the entry in the list of programs is left"
diff -u "$lists/files-before.txt" "$lists/files-after.txt" || fail "files differ after uninstalling"
echo "PASS: uninstalled silently: no file, Start-menu entry or list entry is left"
