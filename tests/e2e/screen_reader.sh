#!/usr/bin/env bash
# Reads the real game ($1) through AT-SPI on a private session bus, as a screen reader would;
# then runs the in-process accessibility test ($2) on the same bus, where Qt sends the events it
# keeps back while nobody listens.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
exe=$1
in_process=$2

if [ "${PLUFFERN_PRIVATE_BUS:-0}" != 1 ]; then
    exec env PLUFFERN_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
sleep 1
# Qt asks the session whether a screen reader runs; none does here.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Debian's pyatspi is built for the system's Python.
/usr/bin/python3 "$here/screen_reader.py" "$exe"

output=$(QT_QPA_PLATFORM=xcb "$in_process" 2>&1) || {
    # LeakSanitizer's tracer can crash at exit after real windows: the check is run again.
    lsan_tracer_crashed "$output" || { echo "$output"; exit 1; }
    echo "LeakSanitizer's tracer crashed at exit ('Tracer caught signal 11'): running again"
    output=$(QT_QPA_PLATFORM=xcb "$in_process" 2>&1) || { echo "$output"; exit 1; }
}
if grep -q '^SKIP' <<<"$output"; then
    echo "$output"
    echo "FAIL: the in-process test skipped its event checks on a listening bus" >&2
    exit 1
fi
echo "PASS: $(grep '^Totals' <<<"$output")"
