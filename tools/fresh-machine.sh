#!/usr/bin/env bash
# Follows the README as a newcomer would, on a fresh minimal Debian 12: a root made with
# debootstrap from this machine's own apt sources, a user with passwordless sudo, the project
# cloned with git, then the README's two commands as that user. Reports how long `tools/play.sh`
# takes to show the start screen (on an X server of this machine) and the status and time of
# `tools/test.sh`. Run as root on Debian 12; the root lies under /var/tmp and goes afterwards
# (PLUFFERN_FRESH_KEEP=1 keeps it), its mounts always. PLUFFERN_FRESH_LOG=FILE keeps the test
# command's whole output.
# Usage: tools/fresh-machine.sh [branch]    (taskset -c 0,1 tools/fresh-machine.sh: two cores)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
branch=${1:-$(git -C "$here" rev-parse --abbrev-ref HEAD)}
user=newcomer
uid=1500
[ "$(id -u)" = 0 ] || { echo "fresh-machine: run as root (debootstrap, chroot, mounts)" >&2; exit 1; }
for tool in debootstrap Xvfb xdotool; do
    command -v "$tool" >/dev/null ||
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1200 install -y \
            debootstrap xvfb xdotool
done

root=$(mktemp -d /var/tmp/pluffern-fresh.XXXXXX)
chmod 0755 "$root"
xvfb=
play=
cleanup() {
    set +e
    rm -f "$root.debootstrap.log"
    # Whatever still runs in the root was started here.
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && kill -KILL "${proc#/proc/}" 2>/dev/null
    done
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null
    for mount in dev/pts dev sys proc; do
        ! mountpoint -q "$root/$mount" || umount -l "$root/$mount"
    done
    if grep -q " $root/" /proc/mounts; then
        echo "fresh-machine: mounts left under $root, not removed" >&2
    elif [ "${PLUFFERN_FRESH_KEEP:-0}" = 1 ]; then
        echo "fresh-machine: the root is kept in $root"
    else
        rm -rf --one-file-system "$root"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The suite this machine installs from, and its sources and download settings.
mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null |
    grep -v security | head -n 1)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $3 == "bookworm" {print $2; exit}' \
    /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null)
[ -n "$mirror" ] || { echo "fresh-machine: no bookworm source in /etc/apt" >&2; exit 1; }
start=$SECONDS
debootstrap --variant=minbase --include=sudo bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { tail -n 20 "$root.debootstrap.log"; exit 1; }
echo "fresh-machine: debootstrap --variant=minbase bookworm from $mirror took $((SECONDS - start)) s"
rm -f "$root/etc/apt/sources.list"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ ! -f "$file" ] || cp "$file" "$root$file"
done
for file in /etc/apt/apt.conf.d/*; do
    ! grep -q '^ *Acquire::' "$file" || cp "$file" "$root$file"
done
cp /etc/resolv.conf "$root/etc/resolv.conf"

mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"

chroot "$root" useradd --create-home --uid $uid --shell /bin/bash $user
echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
chmod 0440 "$root/etc/sudoers.d/$user"
git clone -q --no-local --branch "$branch" "$here" "$root/home/$user/pluffern"
echo "fresh-machine: $user (uid $uid, passwordless sudo) has branch $branch at" \
    "$(git -C "$root/home/$user/pluffern" log -1 --format=%h)"
chroot "$root" chown -R $user: /home/$user/pluffern

as_user() { chroot "$root" su - $user -c "cd ~/pluffern && $1"; }

# The first command; the window appears on an X server of this machine, which the root's
# programs reach through its abstract socket.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
display=:$(head -n 1 "$displayfile")
rm -f "$displayfile"
start=$SECONDS
as_user "DISPLAY=$display bash tools/play.sh" >"$root/play.log" 2>&1 &
play=$!
window=
while [ -z "$window" ] && kill -0 $play 2>/dev/null && [ $((SECONDS - start)) -lt 1800 ]; do
    sleep 0.5
    window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Pluffern$' 2>/dev/null | head -n 1) ||
        true
done
if [ -z "$window" ]; then
    echo "fresh-machine: bash tools/play.sh showed no window; it said:"
    tail -n 30 "$root/play.log"
    exit 1
fi
echo "fresh-machine: bash tools/play.sh showed the start screen after $((SECONDS - start)) s"
for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && kill "${proc#/proc/}" 2>/dev/null
done
wait $play 2>/dev/null || true
kill $xvfb && wait $xvfb 2>/dev/null || true
xvfb=

# The second command.
start=$SECONDS
status=0
as_user "bash tools/test.sh" >"$root/test.log" 2>&1 || status=$?
took=$((SECONDS - start))
tail -n 40 "$root/test.log"
[ -z "${PLUFFERN_FRESH_LOG:-}" ] || cp "$root/test.log" "$PLUFFERN_FRESH_LOG"
echo "fresh-machine: bash tools/test.sh exited $status after $((took / 60)) min $((took % 60)) s" \
    "on $(nproc) cores"
exit $status
