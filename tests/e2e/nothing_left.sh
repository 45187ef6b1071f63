#!/usr/bin/env bash
# The game leaves no process running once it has ended, with a session bus and without one:
# without, D-Bus would start dbus-launch and a dbus-daemon for the display, which outlive
# whoever made them start. Each run has a PID namespace of its own, whose processes are
# counted before and after it, or else a mark that its processes carry; a D-Bus client that does
# start a bus there shows that the count sees what is left.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

# Inside the namespace: prints the processes besides this shell and ps, before and after the
# run ($2...), as "before: ... | after: ...".
if [ "${1:-}" = --inside ]; then
    shift
    others() {
        local process name seen=
        for process in /proc/[0-9]*; do
            case ${process#/proc/} in 1 | "$BASHPID") continue ;; esac
            read -r name <"$process/comm" 2>/dev/null && seen+="$name "
        done
        echo "$seen"
    }
    before=$(others)
    "$@" >&2
    # What the run set going gets a moment to settle.
    sleep 1
    echo "before: $before| after: $(others)"
    exit 0
fi

exe=$1
unshare=(unshare --pid --fork --mount-proc --kill-child)
[ "$(id -u)" = 0 ] || unshare+=(--user --map-root-user)
private() {
    if "${unshare[@]}" true 2>/dev/null; then
        "${unshare[@]}" bash "$0" --inside "$@"
    else
        marked "$@"
    fi
}

# Where no PID namespace can be had (a chroot may make no user namespace), what a run leaves is
# found by a mark in its environment, which every process it starts inherits; it is ended after.
marked_by() {
    local process
    for process in /proc/[0-9]*; do
        tr '\0' '\n' <"$process/environ" 2>/dev/null | grep -qx "PLUFFERN_LEFT_MARK=$1" &&
            echo "${process#/proc/} $(cat "$process/comm" 2>/dev/null)"
    done
    true
}
marked() {
    local mark=pluffern-left-$$-$RANDOM before after
    before=$(marked_by "$mark" | awk 'NF {printf "%s ", $2}')
    PLUFFERN_LEFT_MARK=$mark "$@" >&2
    sleep 1
    after=$(marked_by "$mark")
    [ -z "$after" ] || kill $(awk '{print $1}' <<<"$after") 2>/dev/null || true
    echo "before: $before| after: $(awk 'NF {printf "%s ", $2}' <<<"$after")"
}

# One match's start and end: the start screen opens, "Beenden" ends the program.
play() {
    "$exe" &
    local game=$!
    wait_for_windows 1
    click_beenden "$(pluffern_windows)"
    expect_clean_exit $game "Beenden"
}
export -f play wait_for_windows pluffern_windows click_beenden click_scaled click_at \
    expect_clean_exit fail
export exe

nobus=(env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR)
ping=(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus
    org.freedesktop.DBus.GetId)

counts=$(private "${nobus[@]}" "${ping[@]}")
echo "a D-Bus client without a session bus: $counts"
[[ $counts == "before: | after: "*dbus-daemon* ]] ||
    fail "D-Bus started no bus for a client without one, so the test would see nothing"

for bus in with without; do
    if [ $bus = with ]; then
        [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus to run with"
        counts=$(private bash -c play)
    else
        counts=$(private "${nobus[@]}" bash -c play)
    fi
    echo "the game $bus a session bus: $counts"
    [ "$counts" = "before: | after: " ] || fail "the game $bus a session bus left processes behind"
done
echo "PASS: the game leaves no process behind, with a session bus and without one"
