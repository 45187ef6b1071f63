#!/usr/bin/env bash
# Plays the start of a match under strace: the bottles, Start, a throw, then the table is closed.
# The game must open no file for writing, create, rename or remove none, and read nothing but
# its gfx/ folder and what the system's libraries, fonts and Qt read. $2 is the helper that
# closes a window like a window manager does.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
exe=$(readlink -f "$1")
wm_close=$2
traces=$(mktemp -d)
# A desktop session has a runtime folder; without one, Qt would create it.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$traces" "$XDG_RUNTIME_DIR"' EXIT

# LeakSanitizer cannot work under ptrace: in a sanitizer build this one run goes without it (the
# other scripts run the game with it). One file for each thread: in a shared one, a call another
# thread interrupts is split over two lines.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -ff -qq -o "$traces/trace" -e trace=open,openat,openat2,creat,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,link,linkat,symlink,symlinkat,truncate,ftruncate \
    "$exe" &
game=$!

wait_for_windows 1
menu=$(pluffern_windows)
click_next_bottle "$menu"
click_start "$menu"
# Traced, and in a sanitizer build, the table can take a few seconds to come.
table=$menu
for _ in $(seq 100); do
    table=$(pluffern_windows)
    [ "$(wc -w <<<"$table")" -eq 1 ] && [ "$(pixel_of "$table" 600 488)" = "0,0,0" ] && break
    sleep 0.1
done
[ "$(wc -w <<<"$table")" -eq 1 ] && [ "$(pixel_of "$table" 600 488)" = "0,0,0" ] ||
    fail "no game table shown"
click_wuerfeln "$table"
sleep 3
"$wm_close" "$table"
expect_clean_exit $game "closing the table"

gfx=$(cd "$(dirname "$exe")/gfx" && pwd)
log="$traces/all"
cat "$traces"/trace.* >"$log"
# Calls that change the file system, and opens for writing; failed ones count too.
# Qt makes sure the runtime folder exists: that mkdir fails with EEXIST and changes nothing.
written=$(grep -E '(^|[0-9] )(creat|rename|renameat2?|unlink|unlinkat|mkdir|mkdirat|link|linkat|symlink|symlinkat|truncate|ftruncate)\(|O_WRONLY|O_RDWR|O_CREAT|O_TRUNC' "$log" |
    grep -vE "^mkdir\(\"$XDG_RUNTIME_DIR\", 0700\) += -1 EEXIST" || true)
[ -z "$written" ] || fail "the game writes: $written"

# Every path opened for reading, then those outside what the game may read.
read_paths=$(grep -oE 'open(at2?)?\((AT_FDCWD, )?"[^"]*"' "$log" | sed -E 's/.*"([^"]*)"/\1/' | sort -u)
# Under the home folder: fontconfig's caches and settings, X's resources and cursors, Qt's
# logging rules.
home="$HOME/(\.cache/fontconfig/|\.fontconfig/|\.config/fontconfig/|\.Xdefaults|\.Xresources|\.icons/|\.config/QtProject/|\.local/share/fonts/|\.fonts/|\.XCompose)"
# Beside the program: Qt looks for its plugin folders there.
bin=$(dirname "$exe")
plugins="$bin/(accessible|accessiblebridge|iconengines|imageformats|platforminputcontexts|platforms|platformthemes|styles|xcbglintegrations|egldeviceintegrations|generic|tls|networkinformation)$"
allowed="^($home|$plugins|$gfx/|$bin/?$|$exe$|/lib/|/lib64/|/usr/lib/|/etc/ld\.so\.|/etc/fonts/|/usr/share/fonts/?|/usr/local/share/fonts/?|/usr/share/fontconfig/|/usr/share/poppler/|/var/cache/fontconfig/|/usr/share/X11/|/usr/share/icons/|/usr/share/pixmaps/|/usr/share/qt6/|/usr/share/locale/|/usr/share/mime/|/usr/lib/locale/|/usr/share/glib-2\.0/|/etc/gtk-3\.0/|/proc/|/sys/|/dev/|/etc/localtime$|/usr/share/zoneinfo/|/etc/xdg/|/usr/share/alsa/|/etc/nsswitch\.conf$|/etc/passwd$|/etc/host\.conf$|/etc/hosts$|/etc/resolv\.conf$|/etc/gai\.conf$)"
stray=$(echo "$read_paths" | grep -vE "$allowed" || true)
[ -z "$stray" ] || fail "the game reads outside gfx/ and the system's files: $(echo $stray)"
grep -q "$gfx/g2.gif" "$log" || fail "the trace shows no read of gfx/g2.gif: strace saw nothing"
echo "PASS: $(echo "$read_paths" | wc -l) files read, none written, none outside gfx/ and the system's"
