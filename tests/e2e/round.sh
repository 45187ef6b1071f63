#!/usr/bin/env bash
# Plays one whole round with real clicks in real time: Start, "würfeln", "aussagen" of "31"
# (which the left opponent always believes at the start of a round), the opponents' chain, and
# back to the human's buttons.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
exe=$1

# True when the button's caption is drawn black, i.e. the button can be clicked; a disabled
# caption is a dark grey.
enabled() {
    local shot darkest
    shot=$(mktemp --suffix=.png)
    import -window "$table" "$shot"
    darkest=$(convert "$shot" -crop 55x15+$(($1 + 5))+469 +repage -colorspace Gray \
        -format '%[fx:minima]' info:)
    rm -f "$shot"
    awk -v d="$darkest" 'BEGIN { exit !(d < 0.2) }'
}

buttons() {
    local b out=""
    for b in aussagen wuerfeln sehen; do
        local x=${b}_x
        if enabled "${!x}"; then out="$out $b"; fi
    done
    echo "${out# }"
}

# Waits up to $1 seconds until the buttons that can be clicked are one of the sets given.
wait_for_buttons() {
    local seconds=$1 now
    shift
    for _ in $(seq $((seconds * 4))); do
        now=$(buttons)
        for want in "$@"; do
            [ "$now" = "$want" ] && { echo "$now"; return 0; }
        done
        sleep 0.25
    done
    fail "buttons stayed at '$(buttons)', wanted one of: $*"
}

away() { xdotool mousemove --window "$table" 600 300; }

"$exe" &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT

wait_for_windows 1
menu=$(pluffern_windows)
click_start "$menu"
sleep 1
wait_for_windows 1
table=$(pluffern_windows)
away
[ "$(buttons)" = "wuerfeln" ] || fail "a new table offers '$(buttons)', not only würfeln"

start=$(date +%s)
click_wuerfeln "$table"
away
sleep 0.5
[ "$(buttons)" = "" ] || fail "buttons '$(buttons)' can be clicked while the cup is shaken"

# A thrown 2-1 or double six hands over to the opponents at once.
after_throw=$(wait_for_buttons 15 "aussagen" "wuerfeln" "wuerfeln sehen")
if [ "$after_throw" = "aussagen" ]; then
    xdotool mousemove --window "$table" 80 474
    for _ in $(seq 20); do xdotool click 4; done   # wheel up to the first entry, "31"
    click_aussagen "$table"
    away
    sleep 1
    [ "$(buttons)" = "" ] || fail "buttons '$(buttons)' can be clicked while the opponents play"
fi

ended=$(wait_for_buttons 120 "wuerfeln sehen" "wuerfeln")
[ "$(pluffern_windows | wc -l)" -eq 1 ] || fail "not one window after the round"
kill -0 $game || fail "the game ended"
echo "PASS: after the throw '$after_throw' the round came back to the human with '$ended'" \
    "in $(($(date +%s) - start)) s"
