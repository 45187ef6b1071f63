#!/usr/bin/env bash
# The game native on Wayland, under weston's headless backend with Qt's Wayland platform: its one
# window opens at 636 x 494 with the game's app id, Start hands over, the table plays a throw
# (driven through AT-SPI: the headless backend takes no input), and Qt warns of nothing. The
# sizes and the app id are read from what the compositor was told (weston's protocol log), the
# windows' look from weston's screenshots. Usage: wayland.sh <pluffern> <app id>;
# PLUFFERN_SHOT_DIR keeps the screenshots.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
exe=$1
id=$2
work=$(mktemp -d)
weston=
proto=
launcher=
trap 'for p in $proto $launcher $weston; do kill $p 2>/dev/null || true; done; rm -rf "$work"' EXIT

# Nothing of X: the game must not find it.
unset DISPLAY
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=pluffern-wayland
# --debug: the screenshooter and the protocol log need weston's debugging interfaces.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --idle-time=0 \
    --socket="$WAYLAND_DISPLAY" --debug --log="$work/weston.log" 2>/dev/null &
weston=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(cat "$work/weston.log")"
weston-debug -o "$work/proto.log" proto 2>/dev/null &
proto=$!

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
sleep 1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=wayland
mkdir "$work/shots"
/usr/bin/python3 "$here/wayland.py" "$exe" "$work/shots" 2>"$work/stderr" ||
    fail "the game on Wayland: $(cat "$work/stderr")"
[ -z "${PLUFFERN_SHOT_DIR:-}" ] ||
    for shot in "$work"/shots/*.png; do cp "$shot" "$PLUFFERN_SHOT_DIR/wayland_$(basename "$shot")"; done

# Not a word from Qt or the game.
[ ! -s "$work/stderr" ] || fail "warnings on Wayland: $(cat "$work/stderr")"

# One toplevel for both screens, with the app id, the fixed size as its only size, and a first
# frame of that size plus Qt's frame (3 px left, right and bottom, 30 px of title).
toplevels=$(grep -c 'rq xdg_surface@[0-9]*\.get_toplevel(' "$work/proto.log" || true)
[ "$toplevels" -eq 1 ] || fail "expected 1 toplevel, the compositor saw $toplevels"
[ "$(grep -c "set_app_id(\"$id\")" "$work/proto.log")" -eq 1 ] ||
    fail "app ids: $(grep -o 'set_app_id([^)]*)' "$work/proto.log" | sort | uniq -c)"
for hint in set_min_size set_max_size; do
    sizes=$(grep -o "$hint([0-9, ]*)" "$work/proto.log" | sort -u)
    [ "$sizes" = "$hint(636, 494)" ] || fail "$hint: $sizes"
done
frames=$(grep -o 'set_window_geometry([0-9, ]*)' "$work/proto.log" | sort -u)
[ "$frames" = 'set_window_geometry(0, 0, 642, 527)' ] || fail "window geometry: $frames"
echo "PASS: on Wayland the one window is 636x494 as $id, and a throw was played"
