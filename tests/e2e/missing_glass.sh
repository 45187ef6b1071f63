#!/usr/bin/env bash
# Start with the chosen bottle's glass missing ends the real program with an error naming the file.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
expect_missing_picture_error "$1" g1.gif click_start
