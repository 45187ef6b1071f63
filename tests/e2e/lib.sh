# Helpers for the end-to-end tests; they run under e2e/run.sh with a real X server.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Prints the ids of the visible windows whose title is exactly "Pluffern".
pluffern_windows() {
    xdotool search --onlyvisible --name '^Pluffern$' 2>/dev/null || true
}

# Waits up to 10 s until exactly $1 "Pluffern" windows are visible.
wait_for_windows() {
    local want=$1
    for _ in $(seq 100); do
        [ "$(pluffern_windows | wc -l)" -eq "$want" ] && return 0
        sleep 0.1
    done
    fail "expected $want Pluffern window(s), saw $(pluffern_windows | wc -l)"
}

# Clicks at window-relative pixel ($2, $3) of window $1.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" && sleep 0.2 && xdotool click 1
}

# The table's buttons "aussagen", "würfeln" and "sehen", 65 x 25 pixels at y 464: their left
# edges.
aussagen_x=176
wuerfeln_x=248
sehen_x=320

# Clicks at ($2, $3) of window $1 in pixels of the window at scale 1, on a window shown at the
# scale $4 (1 if not given).
click_scaled() {
    local scale=${4:-1}
    click_at "$1" $(($2 * scale)) $(($3 * scale))
}

# The places the scripts click; a second argument is the scale the window is shown at.
click_start() { click_scaled "$1" 52 88 "${2:-1}"; }         # the start screen's "Start" entry
click_beenden() { click_scaled "$1" 52 248 "${2:-1}"; }      # the start screen's "Beenden" entry
click_next_bottle() { click_scaled "$1" 556 296 "${2:-1}"; } # the start screen's ">" arrow
# The middle of the table's buttons.
click_aussagen() { click_scaled "$1" $((aussagen_x + 32)) 476 "${2:-1}"; }
click_wuerfeln() { click_scaled "$1" $((wuerfeln_x + 32)) 476 "${2:-1}"; }

# Prints the colour of the pixel at window-relative ($2, $3) of window $1 as "r,g,b".
pixel_of() {
    local shot
    shot=$(mktemp --suffix=.png)
    import -window "$1" "$shot"
    convert "$shot" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
    rm -f "$shot"
}

# Runs a copy of the game ($1) whose gfx/ lacks the picture $2, clicks on the start screen with
# the helper $3 (click_start, say) and checks that the program ends with a non-zero status and
# an error on stderr naming the file.
expect_missing_picture_error() {
    local exe=$1 picture=$2 click=$3 dir game status=0
    dir=$(mktemp -d)
    cp "$exe" "$dir/"
    cp -r "$(dirname "$exe")/gfx" "$dir/"
    rm "$dir/gfx/$picture"

    "$dir/$(basename "$exe")" 2>"$dir/stderr" &
    game=$!
    wait_for_windows 1
    "$click" "$(pluffern_windows)"
    sleep 1
    xdotool key Return   # closes the error box
    wait $game || status=$?
    [ "$status" -ne 0 ] || fail "the program ended with status 0"
    grep -q "$dir/gfx/$picture" "$dir/stderr" || fail "stderr does not name the file: $(cat "$dir/stderr")"
    rm -rf "$dir"
    echo "PASS: a missing $picture ends the program with status $status, naming the file"
}

# Waits up to 5 s for process $1 to end and fails unless it ended with status 0; $2 says what
# ended it.
expect_clean_exit() {
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$1" 2>/dev/null && fail "the program still runs 5 s after $2"
    local status=0
    wait "$1" || status=$?
    [ "$status" -eq 0 ] || fail "$2 ended the program with status $status"
}

# True when output $1 ends in the intermittent crash of LeakSanitizer's own tracer at the exit of
# a program that had real windows: "Tracer caught signal 11" and then LeakSanitizer's fatal
# error. The leak check did not run; nothing was found.
lsan_tracer_crashed() {
    grep -q '^Tracer caught signal 11: ' <<<"$1" &&
        grep -q '==LeakSanitizer has encountered a fatal error\.$' <<<"$1"
}
