#!/usr/bin/env bash
# Runs an end-to-end script on an X server of its own with a private session bus, and leaves no
# process behind: Usage: run.sh <width>x<height>x<depth> <script> [arguments...]
#
# Xvfb takes a display only if it is free, so suites running side by side never collide on a
# display number. The script runs in a session of its own; whatever it started and left
# running is ended with it, and so is the X server.
set -uo pipefail
screen=$1
shift

# Xvfb says on file descriptor 3 when it is ready. Display numbers are tried from a random
# one above 100: low numbers are where scripts that clear a display's socket before starting
# their own server strike.
displayfile=$(mktemp)
display=
for attempt in $(seq 20); do
    candidate=$((100 + (RANDOM % 800)))
    # -noreset: the server stays up between two runs of the game; a reset when the last client
    # leaves would refuse the next game's connection while it lasts.
    Xvfb ":$candidate" -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
        3>"$displayfile" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 200); do
        [ -s "$displayfile" ] && break
        kill -0 $xvfb 2>/dev/null || break
        sleep 0.05
    done
    if [ -s "$displayfile" ] && kill -0 $xvfb 2>/dev/null; then
        display=$(head -n 1 "$displayfile")
        break
    fi
    kill $xvfb 2>/dev/null
    wait $xvfb 2>/dev/null
done
rm -f "$displayfile"
if [ -z "$display" ]; then
    echo "FAIL: Xvfb did not start" >&2
    exit 1
fi

# setsid makes the script the leader of a new session, whose id is its pid; dbus-run-session
# gives it a bus of its own, so nothing launches a bus that outlives the test.
DISPLAY=":$display" setsid --wait dbus-run-session -- bash "$@" &
leader=$!
wait $leader
status=$?

# What the script ended (the game, the bus) gets a moment to go.
session() { ps -o pid= -s $leader 2>/dev/null | tr -s ' \n' ' '; }
for _ in $(seq 50); do
    [ -z "$(session | tr -d ' ')" ] && break
    sleep 0.1
done
left=$(session)
if [ -n "${left// /}" ]; then
    echo "FAIL: processes left behind: $(ps -o pid=,comm= -s $leader | tr -s ' \n' ' ')" >&2
    kill -KILL -- $left 2>/dev/null
    status=1
fi
kill $xvfb 2>/dev/null
wait $xvfb 2>/dev/null
exit $status
