#!/usr/bin/env bash
# Installs what is missing, builds Pluffern and runs the whole test suite: once as a normal
# build, then clang-tidy and cppcheck over it, once under AddressSanitizer and
# UndefinedBehaviorSanitizer; builds it once more with Clang; runs the picture threads and whole
# matches under ThreadSanitizer; and fuzzes the picture decoders for a minute each.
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

# ThreadSanitizer over the tests that read pictures on a thread of their own and over whole
# matches, offscreen and on a real X server with the session and accessibility buses (Qt's X11
# and D-Bus code loaded); only those are built. The system libraries' reports are suppressed by
# library, each with its reason.
cmake -S "$here" -B "$here/build-tsan" -DPLUFFERN_TSAN=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build "$here/build-tsan" -j"$(nproc)" --target test_pictures_ahead test_whole_match
TSAN_OPTIONS="halt_on_error=1:suppressions=$here/tools/tsan-suppressions.txt" \
    ctest --test-dir "$here/build-tsan" --output-on-failure \
    -R '^(test_pictures_ahead|test_pictures_ahead_2x|test_whole_match|e2e_whole_match_x11)$'

# The picture decoders fuzzed with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, with giflib and libjpeg-turbo built the same way from their Debian
# sources (cached, tools/fuzz-libraries.sh), PLUFFERN_FUZZ_SECONDS (60) per format, seeded from
# gfx/ and the regression corpus: a crash, a hang, running out of memory or a corrupt picture
# taken fails. The same mutations each run (PLUFFERN_FUZZ_SEED, 1), so a run fails for the code,
# not by luck: only comparisons through memcmp, strcmp and the like are traced, whose values
# repeat; those in the code made two runs from one seed go apart.
cmake -S "$here/tests/fuzz" -B "$here/build-fuzz" -DCMAKE_CXX_COMPILER=clang++
cmake --build "$here/build-fuzz" -j"$(nproc)"
for format in gif jpeg; do
    fuzz=$(mktemp -d)
    mkdir "$fuzz/corpus" "$fuzz/seeds"
    cp "$here"/gfx/*."${format/jpeg/jpg}" "$fuzz/seeds/"
    "$here/build-fuzz/fuzz_$format" -max_total_time="${PLUFFERN_FUZZ_SECONDS:-60}" -timeout=5 \
        -seed="${PLUFFERN_FUZZ_SEED:-1}" \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$here/build-fuzz/$format-" \
        "$fuzz/corpus" "$fuzz/seeds" "$here/tests/fuzz/corpus/$format"
    rm -rf "$fuzz"
done
