#!/usr/bin/env bash
# A bottle picture that is missing ends the real program with an error naming the file.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
expect_missing_picture_error "$1" 02.gif click_next_bottle
