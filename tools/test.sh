#!/usr/bin/env bash
# Installs what is missing, builds Pluffern and runs the whole test suite:
# once as a normal build, then clang-tidy and cppcheck over it, once under AddressSanitizer and
# UndefinedBehaviorSanitizer; and builds it once more with Clang.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
export PLUFFERN_TEST_PACKAGES=1
# Here a warning fails the build, and so does a test left out for a missing tool.
strict=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DPLUFFERN_EVERY_TEST=ON)

"$here/tools/setup.sh" "$here/build" "${strict[@]}"
ctest --test-dir "$here/build" --output-on-failure -j"$(nproc)"
"$here/tools/analyse.sh" "$here/build"

# Built only, unoptimised: what Clang rejects or warns about GCC may let pass.
start=$SECONDS
"$here/tools/setup.sh" "$here/build-clang" "${strict[@]}" -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=None
echo "test: the Clang build took $((SECONDS - start)) s"

"$here/tools/setup.sh" "$here/build-sanitize" "${strict[@]}" -DPLUFFERN_SANITIZE=ON \
    -DCMAKE_BUILD_TYPE=Debug
# Leak detection on, undefined behaviour fatal. The soak plays 400 of its 2,000 matches here:
# under the sanitizers a match takes about eight times as long.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    PLUFFERN_SOAK_MATCHES=400 \
    ctest --test-dir "$here/build-sanitize" --output-on-failure -j"$(nproc)"
