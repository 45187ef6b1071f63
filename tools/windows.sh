#!/usr/bin/env bash
# Builds Pluffern for 64-bit Windows on Debian: cross-builds Qt's base module, giflib and
# libjpeg-turbo from Debian's own source packages with Debian's MinGW-w64 (kept outside the
# checkout, once per machine), then the game, deployed with its DLLs, as a portable .zip and a
# per-user NSIS installer.
# Usage: tools/windows.sh [--build | --test] [build-dir] [extra cmake arguments...]
#   --build builds and packs but runs no test; --test runs the tests of a tree built so.
# PLUFFERN_WINDOWS_CACHE (default ~/.cache/pluffern) holds the cross-built libraries;
# PLUFFERN_WINDOWS_JOBS (default 6, at most the cores there are) bounds the Qt build.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
mode=all
case ${1:-} in
    --build | --test) mode=${1#--} && shift ;;
esac
build_dir=$(realpath -m "${1:-$here/build-windows}")
shift || true
cache=${PLUFFERN_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pluffern}
jobs=${PLUFFERN_WINDOWS_JOBS:-6}
[ "$jobs" -le "$(nproc)" ] || jobs=$(nproc)
toolchain=$here/cmake/mingw-w64-x86_64.cmake
triple=x86_64-w64-mingw32

step() {
    echo "windows: $1 took $((SECONDS - step_start)) s"
    step_start=$SECONDS
}
step_start=$SECONDS

# The sources come from Debian's archive through an apt configuration of our own, so the
# machine's own package sources stay as they are.
fetch_source() { # package -> prints the unpacked source folder
    local package=$1 apt_dir=$cache/apt
    local -a apt=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources"
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
        -o Debug::NoLocking=1)
    mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache" "$cache/src"
    local version
    version=$(dpkg-query -W -f='${source:Version}' "$2" 2>/dev/null || true)
    local folder
    folder=$(find "$cache/src" -maxdepth 1 -type d -name "$package-*" | sort | tail -n1)
    if [ -n "$folder" ] && [ -f "$folder/.fetched" ]; then
        echo "$folder"
        return
    fi
    # The machine's own package sources, for their source packages: an installed package may
    # come from the release, its updates or its security updates.
    apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' | sort -u |
        while read -r uri release; do
            printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\n' "$uri" "$release"
            printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n'
        done >"$apt_dir/sources/debian-src.sources"
    [ -s "$apt_dir/sources/debian-src.sources" ] ||
        { echo "windows: the machine names no package source" >&2; exit 1; }
    [ -n "$(ls -A "$apt_dir/lists" | grep -v partial || true)" ] ||
        apt-get "${apt[@]}" update >&2
    (cd "$cache/src" && apt-get "${apt[@]}" source "$package${version:+=$version}" >&2)
    folder=$(find "$cache/src" -maxdepth 1 -type d -name "$package-*" | sort | tail -n1)
    touch "$folder/.fetched"
    echo "$folder"
}

# Qt, giflib and libjpeg-turbo (once per machine), the game and what a player gets.
build() {
    # Qt's base module: Core, Gui, Widgets, Test and the windows and offscreen platform
    # plugins, its tools taken from the installed host Qt (the same version). Left out, for a
    # quarter of the build's time: what neither the game nor its tests use (the Direct2D
    # platform plugin, whose font engine stays; dialogs, item widgets, graphics view, style
    # sheets, document writers).
    qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[+~-].*//')
    qt_options=(-release -shared -nomake examples -nomake tests -no-opengl -no-dbus -no-icu
        -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
        -no-zstd -no-feature-sql -no-feature-network -no-feature-printsupport
        -no-feature-tabletevent -no-feature-vulkan -no-feature-direct2d1_1)
    for feature in pdf textodfwriter textmarkdownreader textmarkdownwriter systemtrayicon \
        sessionmanager undocommand style-stylesheet style-windowsvista commandlinkbutton \
        splashscreen lcdnumber fontcombobox mdiarea dockwidget graphicsview syntaxhighlighter \
        calendarwidget keysequenceedit colordialog filedialog filesystemmodel fontdialog \
        progressdialog inputdialog errormessage wizard treewidget listwidget tablewidget \
        datawidgetmapper columnview undoview; do
        qt_options+=(-no-feature-$feature)
    done
    qt_key=$(printf '%s\n' "$qt_version" "${qt_options[@]}" "$(cat "$toolchain")" | sha256sum |
        cut -c1-12)
    qt_prefix=$cache/qt-$qt_version-mingw-$qt_key
    if [ ! -f "$qt_prefix/.built" ]; then
        qt_src=$(fetch_source qt6-base qt6-base-dev)
        qt_build=$cache/build/qt-$qt_key
        rm -rf "$qt_build" "$qt_prefix"
        mkdir -p "$qt_build"
        (cd "$qt_build" && "$qt_src/configure" -prefix "$qt_prefix" -xplatform win32-g++ \
            -device-option CROSS_COMPILE=$triple- -qt-host-path /usr "${qt_options[@]}" -- \
            -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
            -DQT_HOST_PATH_CMAKE_DIR="$(dirname "$(dirname "$(realpath /usr/lib/*/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake)")")" \
            >"$qt_build/configure.log" 2>&1) || { tail -n 40 "$qt_build/configure.log"; exit 1; }
        cmake --build "$qt_build" -j"$jobs" >"$qt_build/build.log" 2>&1 ||
            { tail -n 40 "$qt_build/build.log"; exit 1; }
        cmake --install "$qt_build" >/dev/null
        rm -rf "$qt_build"
        touch "$qt_prefix/.built"
        step "the Qt $qt_version cross-build"
    fi

    # giflib and libjpeg-turbo, static, so the game carries no DLL of theirs.
    libs_key=$(printf '%s\n' \
        "$(dpkg-query -W -f='${source:Version}' libgif-dev libjpeg62-turbo-dev)" \
        "$(cat "$toolchain")" | sha256sum | cut -c1-12)
    libs_prefix=$cache/libs-mingw-$libs_key
    if [ ! -f "$libs_prefix/.built" ]; then
        rm -rf "$libs_prefix"
        mkdir -p "$libs_prefix/include" "$libs_prefix/lib"
        gif_src=$(fetch_source giflib libgif-dev)
        gif_build=$(mktemp -d)
        for c in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray \
            quantize; do
            $triple-gcc-posix -O2 -Wall -c "$gif_src/$c.c" -o "$gif_build/$c.o"
        done
        $triple-ar rcs "$libs_prefix/lib/libgif.a" "$gif_build"/*.o
        cp "$gif_src/gif_lib.h" "$libs_prefix/include/"
        rm -rf "$gif_build"
        jpeg_src=$(fetch_source libjpeg-turbo libjpeg62-turbo-dev)
        jpeg_build=$(mktemp -d)
        cmake -S "$jpeg_src" -B "$jpeg_build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$libs_prefix" -DENABLE_SHARED=OFF \
            -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF >/dev/null
        cmake --build "$jpeg_build" -j"$jobs" >/dev/null
        cmake --install "$jpeg_build" >/dev/null
        rm -rf "$jpeg_build"
        touch "$libs_prefix/.built"
        step "giflib's and libjpeg-turbo's cross-build"
    fi

    # The game, warning-free, with its tests for Wine. A tree configured against another Qt or
    # other libraries is configured afresh: CMake would keep finding the ones it found first.
    if [ -f "$build_dir/CMakeCache.txt" ] &&
        ! { grep -qF "Qt6_DIR:PATH=$qt_prefix/" "$build_dir/CMakeCache.txt" &&
            grep -qF "$libs_prefix" "$build_dir/CMakeCache.txt"; }; then
        rm -f "$build_dir/CMakeCache.txt"
    fi
    cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_PREFIX_PATH="$qt_prefix;$libs_prefix" \
        -DCMAKE_FIND_ROOT_PATH="$qt_prefix;$libs_prefix" \
        -DQT_HOST_PATH=/usr -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" \
        >/dev/null
    cmake --build "$build_dir" -j"$jobs"
    step "the game's cross-build"

    # What a player gets: the folder, as a portable .zip and as an installer.
    version=$(sed -n 's/^project(Pluffern VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
    stage=$build_dir/stage/Pluffern
    rm -rf "$build_dir/stage"
    cmake --install "$build_dir" --prefix "$stage" --strip >/dev/null
    dist=$build_dir/dist
    mkdir -p "$dist"
    rm -f "$dist"/*
    (cd "$build_dir/stage" && find Pluffern | LC_ALL=C sort |
        zip -q -X -9 "$dist/pluffern-$version-windows-x86_64.zip" -@)
    # The installer's lists: each file from its folder, and on removal the files, then the folders
    # from the deepest.
    files=$build_dir/nsis-files.nsh unfiles=$build_dir/nsis-unfiles.nsh
    : >"$files"
    : >"$unfiles"
    while IFS= read -r dir; do
        win=${dir#.}
        echo "SetOutPath \"\$INSTDIR${win//\//\\}\"" >>"$files"
        find "$stage/$dir" -maxdepth 1 -type f | LC_ALL=C sort | while IFS= read -r file; do
            echo "File \"$file\"" >>"$files"
            name=${file#"$stage/./"}
            echo "Delete \"\$INSTDIR\\${name//\//\\}\"" >>"$unfiles"
        done
    done < <(cd "$stage" && find . -type d | LC_ALL=C sort)
    (cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while IFS= read -r dir; do
        echo "RMDir \"\$INSTDIR${dir#.}\"" | tr / '\\' >>"$unfiles"
    done
    makensis -V2 -DVERSION="$version" -DICON="$here/packaging/windows/pluffern.ico" \
        -DLICENSE="$stage/LICENSE.txt" -DFILES="$files" -DUNFILES="$unfiles" \
        -DOUTFILE="$dist/pluffern-$version-setup.exe" "$here/packaging/windows/pluffern.nsi"
    step "the .zip and the installer"
    ls -l "$dist"
}

# The tests under Wine, in a Wine prefix of this run's own: the model, the rules, the decoders,
# the bad pictures, the matches in virtual time, the real-time waits, the soak's first shard
# (250 matches), the game end to end and the installer. Left out: the tests that compare text
# with what Linux's fonts draw (Qt's offscreen platform finds no font under Wine), the soak's
# other shards, and the screen readers' and the window managers', which are Linux's.
run_tests() {
    export PLUFFERN_WINEPREFIX
    PLUFFERN_WINEPREFIX=$(mktemp -d)/prefix
    trap 'WINEPREFIX=$PLUFFERN_WINEPREFIX wineserver -k 2>/dev/null || true
          rm -rf "$(dirname "$PLUFFERN_WINEPREFIX")"' EXIT
    ctest --test-dir "$build_dir" --output-on-failure -j"${PLUFFERN_WINDOWS_TEST_JOBS:-$(nproc)}" \
        -E '^(test_controls|test_accessibility|test_fractional_scales.*|test_table_layout|test_table_penalty|test_menu_navigation|test_keyboard|test_soak_[1-7])$'
    step "the tests under Wine"
}

[ "$mode" = test ] || build "$@"
[ "$mode" = build ] || run_tests
