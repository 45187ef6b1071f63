#!/usr/bin/env bash
# How tools/setup.sh installs what is missing: as root at once; through sudo where it can ask
# (a terminal) or need not (no password); otherwise it prints a command that, pasted as it
# stands by the user, installs everything as root, and stops. Fakes on the PATH stand for the
# system: every package is missing, apt-get and cmake only note who ran them.
# Usage: setup.sh <tools/setup.sh>
set -euo pipefail
setup=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
mkdir "$bin"
fake() { printf '#!/bin/bash\n%s\n' "$2" >"$bin/$1" && chmod +x "$bin/$1"; }
# The PATH holds the fakes and only the plain tools the set-up needs: no real sudo, apt-get or
# cmake can be reached.
for tool in bash sh env sed awk grep dirname cat; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
done
fake id 'echo "${FAKE_UID:-1500}"'
fake dpkg-query 'exit 1'
fake apt-get 'echo "uid ${FAKE_UID:-1500}: apt-get $1" >>"$LOG"'
fake cmake 'echo "uid ${FAKE_UID:-1500}: cmake" >>"$LOG"'
# sudo -n succeeds only without a password; sudo with a terminal asks and gets it.
fake sudo 'if [ "$1" = -n ]; then [ "$FAKE_NOPASSWD" = 1 ]; exit; fi
[ "$FAKE_NOPASSWD" = 1 ] || [ -t 0 ] || { echo "sudo: a password is required" >&2; exit 1; }
FAKE_UID=0 exec env "$@"'
fake su '[ "$1" = -c ] && FAKE_UID=0 exec sh -c "$2"'
script=$(command -v script)
failed=0
# case: uid, sudo (none, password, nopasswd), terminal (0/1), expected way (direct, printed)
while read -r name uid sudo terminal way; do
    [ ! -e "$bin/sudo.off" ] || mv "$bin/sudo.off" "$bin/sudo"
    [ "$sudo" != none ] || mv "$bin/sudo" "$bin/sudo.off"
    export LOG=$work/$name.log FAKE_UID=$uid FAKE_NOPASSWD=$([ "$sudo" = nopasswd ] && echo 1 || echo 0)
    : >"$LOG"
    command=(env PATH="$bin" bash "$setup" "$work/build")
    if [ "$terminal" = 1 ]; then
        script -qec "${command[*]@Q}" /dev/null >"$work/$name.out" 2>&1 </dev/null && status=0 || status=$?
    else
        "${command[@]}" >"$work/$name.out" 2>&1 </dev/null && status=0 || status=$?
    fi
    if [ "$way" = printed ]; then
        pasted=$(sed -n 's/^    //p' "$work/$name.out")
        if [ "$status" = 0 ] || [ -z "$pasted" ] || [ -s "$LOG" ]; then
            echo "FAIL: $name: exit $status, no command printed, or installed: $(cat "$work/$name.out" "$LOG")"
            failed=1
            continue
        fi
        # The user pastes the command into a shell on their terminal.
        PATH=$bin "$script" -qec "sh -c ${pasted@Q}" /dev/null >>"$work/$name.out" 2>&1 </dev/null ||
            true
    fi
    expected="uid 0: apt-get update
uid 0: apt-get install"
    [ "$way" = printed ] || expected+=$'\n'"uid $uid: cmake"$'\n'"uid $uid: cmake"
    if [ "$(cat "$LOG")" = "$expected" ]; then
        echo "ok: $name"
    else
        echo "FAIL: $name ran, as:"$'\n'"$(cat "$LOG")"$'\n'"not:"$'\n'"$expected"$'\n'"$(cat "$work/$name.out")"
        failed=1
    fi
done <<'CASES'
root                    0    none      0 direct
sudo_without_password   1500 nopasswd  0 direct
sudo_on_a_terminal      1500 password  1 direct
sudo_without_terminal   1500 password  0 printed
no_sudo                 1500 none      0 printed
CASES
exit $failed
