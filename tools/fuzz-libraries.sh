#!/usr/bin/env bash
# Builds the picture libraries the fuzzers drive, giflib and libjpeg-turbo, from the Debian
# source packages of the versions installed, with the fuzzer's coverage, AddressSanitizer and
# UndefinedBehaviorSanitizer, as static libraries with their headers in <prefix>/include and
# <prefix>/lib. A prefix that holds a finished build is left as it is.
# Usage: tools/fuzz-libraries.sh <prefix> <C compiler>
#
# The sources come through apt-get with a configuration of its own beside the prefix: a deb-src
# entry for each of the machine's deb entries, and package lists of its own, so the machine's
# sources and lists stay as they are. Needs dpkg-dev (dpkg-source) and cmake.
set -euo pipefail
prefix=$1
cc=$2
mkdir -p "$(dirname "$prefix")"
# Two builds side by side wait for each other's libraries instead of building them twice.
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/done" ] && exit 0

work=$prefix.work
rm -rf "$work" "$prefix"
mkdir -p "$work/sources" "$work/lists/partial" "$work/cache/archives/partial" "$work/src"

# The machine's entries, one-line and deb822 alike, turned into deb-src entries.
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file"
done >"$work/sources/pluffern.list"
for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed -e 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$file" >"$work/sources/$(basename "$file")"
done
apt=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/sources"
    -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache"
    -o APT::Sandbox::User=root -qq)
# An entry without sources (another vendor's) only warns; Debian's are what is needed.
apt-get "${apt[@]}" update || echo "fuzz-libraries: some package lists were not read" >&2
version() { dpkg-query -W -f='${source:Version}' "$1"; }
(cd "$work/src" && apt-get "${apt[@]}" source "giflib=$(version libgif-dev)" \
    "libjpeg-turbo=$(version libjpeg62-turbo-dev)" >/dev/null)

mkdir -p "$prefix/include" "$prefix/lib"

# Comparisons are not traced in the code: two runs from one seed then went apart. The fuzzer
# still learns from the comparisons made through memcmp, strcmp and the like, which repeat.
flags="-O2 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined"
flags+=" -fno-sanitize-recover=undefined -fno-sanitize-coverage=trace-cmp"

gif=$(echo "$work"/src/giflib-*/)
make -C "$gif" -j"$(nproc)" CC="$cc" CFLAGS="-std=gnu99 -fPIC -Wall $flags" libgif.a \
    >/dev/null
cp "$gif/libgif.a" "$prefix/lib/"
cp "$gif/gif_lib.h" "$prefix/include/"

# Without SIMD, so that the fuzzer sees every path of the C code it runs.
jpeg=$(echo "$work"/src/libjpeg-turbo-*/)
cmake -S "$jpeg" -B "$work/jpeg-build" -DCMAKE_C_COMPILER="$cc" -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_C_FLAGS="$flags" -DENABLE_SHARED=OFF -DWITH_SIMD=OFF >/dev/null
cmake --build "$work/jpeg-build" -j"$(nproc)" --target jpeg-static turbojpeg-static \
    >/dev/null
cp "$work"/jpeg-build/lib{jpeg,turbojpeg}.a "$prefix/lib/"
cp "$work/jpeg-build/jconfig.h" "$jpeg"/{jpeglib.h,jmorecfg.h,jerror.h,turbojpeg.h} \
    "$prefix/include/"

rm -rf "$work"
touch "$prefix/done"
