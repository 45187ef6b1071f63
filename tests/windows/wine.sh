#!/usr/bin/env bash
# Runs a Windows program under Wine: wine.sh <wine64> <program.exe> [arguments...].
# The Wine prefix is the test run's own (PLUFFERN_WINEPREFIX, made on first use); Wine hands on
# no QT_* variable, so each goes as WINEQT_*, which arrives as QT_*.
set -euo pipefail
wine=$1
shift
export WINEPREFIX=${PLUFFERN_WINEPREFIX:?the test run names its Wine prefix}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEQT_FORCE_STDERR_LOGGING=1
# As the game sets it for itself on MinGW (app/main.cpp): no compiled regular expressions.
export WINEQT_ENABLE_REGEXP_JIT=0
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)
# Made once, by whichever test comes first.
mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
if [ ! -f "$WINEPREFIX/.made" ]; then
    "$wine" wineboot --init >/dev/null 2>&1
    touch "$WINEPREFIX/.made"
fi
flock -u 9
exec 9>&-
exec "$wine" "$@"
