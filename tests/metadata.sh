#!/usr/bin/env bash
# Validates the AppStream metadata as pedantically as appstreamcli can, without the network
# (the screenshot's address is not fetched), and fails on every remark but one:
# AppStream 0.16 (Debian 12) does not know <developer id="...">, which AppStream 1.0 reads in
# place of <developer_name>; the metadata carries both. Usage: metadata.sh <appstreamcli> <file>
set -uo pipefail
appstreamcli=$1
file=$2
known='^I: [a-z.]+:[0-9]+: unknown-tag developer$'

out=$("$appstreamcli" validate --pedantic --no-net --no-color "$file" 2>&1)
status=$?
remarks=$(grep -E '^[EWIP]: ' <<<"$out" | grep -Ev "$known")
if [ $status -ne 0 ] || [ -n "$remarks" ]; then
    echo "FAIL: appstreamcli validate (status $status):" >&2
    echo "$out" >&2
    exit 1
fi
echo "PASS: $(basename "$file"): $(tail -n 1 <<<"$out")"
