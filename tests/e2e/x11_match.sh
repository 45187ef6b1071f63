#!/usr/bin/env bash
# Whole matches of the in-process test ($2) on the real X server, with the session bus and an
# accessibility bus: Qt's X11 code and its D-Bus code (the accessibility bridge, its thread and
# GLib's main loop on it) run beside the game's threads. Under ThreadSanitizer this is where
# races across those paths show. Fails unless both were loaded while it ran.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
matches=$2

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
    sleep 0.05
done
# Qt asks the session whether a screen reader runs; none does here.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

run() {
    local log=$1 pid loaded=
    "$matches" >"$log" 2>&1 &
    pid=$!
    while kill -0 $pid 2>/dev/null; do
        if grep -q libQt6XcbQpa "/proc/$pid/maps" 2>/dev/null &&
            grep -q libdbus-1 "/proc/$pid/maps" 2>/dev/null; then
            loaded=yes
        fi
        [ -n "$loaded" ] && break
        sleep 0.02
    done
    local status=0
    wait $pid || status=$?
    [ -n "$loaded" ] || { cat "$log"; fail "Qt's X11 and D-Bus code were not both loaded"; }
    return $status
}

log=$(mktemp)
if ! run "$log"; then
    # LeakSanitizer's tracer can crash at exit after real windows: the matches are run again.
    lsan_tracer_crashed "$(cat "$log")" || { cat "$log"; exit 1; }
    echo "LeakSanitizer's tracer crashed at exit ('Tracer caught signal 11'): running again"
    run "$log" || { cat "$log"; exit 1; }
fi
grep '^Totals' "$log"
rm -f "$log"
echo "PASS: whole matches on X with the session and accessibility buses"
