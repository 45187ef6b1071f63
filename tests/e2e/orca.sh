#!/usr/bin/env bash
# Plays rounds from the keyboard while the real screen reader, Orca, listens, and checks what it
# said against what the game showed: Usage: orca.sh <pluffern> [rounds]
#
# Orca runs headless under openbox on the session bus of e2e/run.sh with the AT-SPI bus;
# speech-dispatcher's generic module writes every utterance to a file instead of a sound card
# (with its default module it waits for one, and Orca stalls at the first text field). Orca's
# debug file records each utterance as a "SPEECH OUTPUT:" line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
exe=$1
rounds=${2:-2}

work=$(mktemp -d)
pids=()
cleanup() {
    kill "${pids[@]}" 2>/dev/null || true
    # Orca takes its time to shut down and keeps nothing we need: what is left after 1 s is
    # killed.
    for _ in $(seq 10); do
        alive=0
        for pid in "${pids[@]}"; do
            kill -0 "$pid" 2>/dev/null && alive=1
        done
        [ "$alive" = 0 ] && break
        sleep 0.1
    done
    kill -KILL "${pids[@]}" 2>/dev/null || true
    wait "${pids[@]}" 2>/dev/null || true
    # PLUFFERN_ORCA_LOG=<file> keeps Orca's debug log.
    if [ -n "${PLUFFERN_ORCA_LOG:-}" ]; then
        cp "$work/orca.log" "$PLUFFERN_ORCA_LOG" || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Nothing of the machine's own settings: a home of its own, settings in memory.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/run GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher/modules"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
LanguageDefaultModule "en" "file"
LanguageDefaultModule "de" "file"
CONF
# The generic module puts the text in for \$DATA, quoted for the shell.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>$work/said.txt"
AddVoice "en" "MALE1" "default"
AddVoice "de" "MALE1" "default"
CONF

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
openbox >/dev/null 2>&1 &
pids+=($!)
speech-dispatcher --run-single --timeout 0 >/dev/null 2>&1 &
pids+=($!)
orca --debug-file="$work/orca.log" --user-prefs="$work/orca" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    grep -qa "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" 2>/dev/null && break
    sleep 0.1
done
grep -qa "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" || fail "Orca did not start"

# Debian's pyatspi is built for the system's Python.
/usr/bin/python3 "$here/orca.py" "$exe" "$work/orca.log" "$rounds"
