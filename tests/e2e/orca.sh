#!/usr/bin/env bash
# Plays rounds from the keyboard while the real screen reader, Orca, listens, and checks what it
# said and what was heard against what the game showed: Usage: orca.sh <pluffern> [rounds] [wpm]
#
# Orca runs headless under openbox on the session bus of e2e/run.sh with the AT-SPI bus;
# speech-dispatcher's generic module speaks through a paced voice instead of a sound card (with
# its default module it waits for one, and Orca stalls at the first text field): it takes as
# long as a voice at wpm words a minute (175) would, and is cut off as a voice is. Orca's debug
# file records each utterance as a "SPEECH OUTPUT:" line, the voice what it began and finished.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
exe=$1
rounds=${2:-2}
wpm=${3:-175}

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
    # PLUFFERN_ORCA_LOG=<file> keeps Orca's debug log, and <file>.voice what the voice said.
    if [ -n "${PLUFFERN_ORCA_LOG:-}" ]; then
        cp "$work/orca.log" "$PLUFFERN_ORCA_LOG" || true
        cp "$work/voice.log" "$PLUFFERN_ORCA_LOG.voice" || true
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
AudioOutputMethod "libao"
LanguageDefaultModule "en" "file"
LanguageDefaultModule "de" "file"
CONF
# Each utterance is logged as it begins and as it ends; one cut off has no end. The generic
# module puts the text in for \$DATA, quoted for the shell and at times in Latin-1,
# and kills the voice to stop it. It opens a sound output it does not use: libao's needs no
# sound card.
cat >"$work/voice" <<VOICE
#!/bin/sh
text=\$(cat)
printf '%s' "\$text" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1 ||
    text=\$(printf '%s' "\$text" | iconv -f ISO-8859-1 -t UTF-8)
words=\$(printf '%s\\n' "\$text" | wc -w)
printf 'begin %s %s\\n' "\$(date +%s.%N)" "\$text" >>$work/voice.log
sleep "\$(awk "BEGIN { print \$words * 60 / $wpm }")"
printf 'end %s %s\\n' "\$(date +%s.%N)" "\$text" >>$work/voice.log
VOICE
chmod +x "$work/voice"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s' \\'\$DATA\\' | exec $work/voice"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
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
/usr/bin/python3 "$here/orca.py" "$exe" "$work/orca.log" "$rounds" "$work/voice.log"
