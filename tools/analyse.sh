#!/usr/bin/env bash
# Static analysis of the game's own code: clang-tidy with the repository's .clang-tidy and
# cppcheck with tools/cppcheck-suppressions.txt. Any finding fails.
# Usage: tools/analyse.sh [build-dir]    (a configured and built tree: its compile commands and
# the headers moc and uic generate are read)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
jobs=${ANALYSE_JOBS:-$(nproc)}
# The game's own folders; tests/ and what the build generates are not analysed.
folders=(app game menu model ui)

if [ ! -f "$build/compile_commands.json" ]; then
    echo "analyse: $build/compile_commands.json is missing; configure with tools/setup.sh" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# The checkout's path as a regular expression, then its own folders: only their files and
# headers are reported, not those of tests/ nor of a parent directory of the same name.
checkout=$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$here")
own="$checkout/($(IFS='|' && echo "${folders[*]}"))/"
if ! run-clang-tidy -p "$build" -j "$jobs" -quiet -header-filter "$own" "$own" \
    >"$work/tidy" 2>&1; then
    status=1
fi
# run-clang-tidy always asks for colours. A header's findings appear once per file including
# it: each is listed once.
sed 's/\x1b\[[0-9;]*m//g' "$work/tidy" | grep -E ': (warning|error): ' | sort -u \
    >"$work/tidy-findings" || true
if [ -s "$work/tidy-findings" ]; then
    echo "clang-tidy found:"
    cat "$work/tidy-findings"
    status=1
elif [ $status -ne 0 ]; then
    echo "clang-tidy failed:"
    cat "$work/tidy"
fi

# cppcheck reads Qt's API from its qt library, not from Qt's headers.
filters=()
for folder in "${folders[@]}"; do
    filters+=("--file-filter=$here/$folder/*")
done
if ! cppcheck --project="$build/compile_commands.json" "${filters[@]}" \
    --cppcheck-build-dir="$work" -j"$jobs" --quiet --std=c++20 --library=qt \
    --enable=warning,style,performance,portability,information \
    --suppressions-list="$here/tools/cppcheck-suppressions.txt" \
    --template='{file}:{line}:{column}: {severity}: {message} [{id}]' \
    --error-exitcode=1; then
    status=1
fi

if [ $status -eq 0 ]; then
    echo "analyse: clang-tidy and cppcheck found nothing in" \
        "$(grep -cE '^[^ ]*clang-tidy[^ ]* ' "$work/tidy") files"
fi
exit $status
