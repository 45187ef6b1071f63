#!/usr/bin/env bash
# Static analysis of the game's own code (app/ game/ menu/ model/ ui/): clang-tidy with the
# repository's .clang-tidy and cppcheck with tools/cppcheck-suppressions.txt. Any finding fails.
# Usage: tools/analyse.sh [build-dir]    (a configured and built tree: its compile commands and
# the headers moc and uic generate are read)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
jobs=${ANALYSE_JOBS:-$(nproc)}

if [ ! -f "$build/compile_commands.json" ]; then
    echo "analyse: $build/compile_commands.json is missing; configure with tools/setup.sh" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The game's translation units, and for cppcheck the same commands without the system include
# directories: it reads Qt's API from its qt library instead of parsing Qt's headers.
python3 - "$here" "$build/compile_commands.json" "$work" <<'PY'
import json, os, re, sys
here, database, work = sys.argv[1:4]
own = []
for entry in json.load(open(database)):
    relative = os.path.relpath(entry["file"], here)
    if relative.split(os.sep)[0] in ("app", "game", "menu", "model", "ui"):
        entry["command"] = re.sub(r"-isystem\s+\S+", "", entry["command"])
        own.append(entry)
if not own:
    sys.exit(f"analyse: no sources of the game in {database}")
with open(os.path.join(work, "files"), "w") as files:
    files.write("".join(entry["file"] + "\n" for entry in own))
with open(os.path.join(work, "compile_commands.json"), "w") as out:
    json.dump(own, out)
with open(os.path.join(work, "header-filter"), "w") as out:
    out.write(re.escape(here) + "/(app|game|menu|model|ui)/")
PY

status=0

mkdir "$work/tidy"
# Each file's findings go to a file of their own, so parallel runs do not interleave.
# Only this checkout's headers are reported, not those of tests/ nor of a parent directory.
header_filter=$(cat "$work/header-filter")
if ! xargs -P"$jobs" -I{} sh -c \
    'clang-tidy -p "$1" --quiet --use-color=false --header-filter="$2" "$3" \
        >"$4/$(echo "$3" | tr / _)" 2>&1' \
    _ "$build" "$header_filter" {} "$work/tidy" <"$work/files"; then
    status=1
fi
# A header's findings appear once per file including it: each is listed once.
cat "$work"/tidy/* | grep -E ': (warning|error): ' | sort -u >"$work/tidy-findings" || true
if [ -s "$work/tidy-findings" ]; then
    echo "clang-tidy found:"
    cat "$work/tidy-findings"
    status=1
elif [ $status -ne 0 ]; then
    echo "clang-tidy failed:"
    cat "$work"/tidy/*
fi

mkdir "$work/cppcheck"
if ! cppcheck --project="$work/compile_commands.json" --cppcheck-build-dir="$work/cppcheck" \
    -j"$jobs" --quiet --std=c++20 --library=qt \
    --enable=warning,style,performance,portability,information \
    --suppressions-list="$here/tools/cppcheck-suppressions.txt" \
    --template='{file}:{line}:{column}: {severity}: {message} [{id}]' \
    --error-exitcode=1; then
    status=1
fi

if [ $status -eq 0 ]; then
    echo "analyse: clang-tidy and cppcheck found nothing in $(wc -l <"$work/files") files"
fi
exit $status
