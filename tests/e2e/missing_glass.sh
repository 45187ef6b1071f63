#!/usr/bin/env bash
# Start with the chosen bottle's glass missing ends the real program with an error naming the file.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
exe=$1

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$exe" "$dir/"
cp -r "$(dirname "$exe")/gfx" "$dir/"
rm "$dir/gfx/g1.gif"

"$dir/$(basename "$exe")" 2>"$dir/stderr" &
game=$!
wait_for_windows 1
menu=$(pluffern_windows)
click_at "$menu" 52 88   # the "Start" entry
sleep 1
xdotool key Return       # closes the error box
status=0
wait $game || status=$?
[ "$status" -ne 0 ] || fail "the program ended with status 0"
grep -q "$dir/gfx/g1.gif" "$dir/stderr" || fail "stderr does not name the file: $(cat "$dir/stderr")"
echo "PASS: a missing glass ends the program with status $status, naming the file"
