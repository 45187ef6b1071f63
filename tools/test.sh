#!/usr/bin/env bash
# Installs what is missing, builds Pluffern and runs the whole test suite: once as a normal
# build, then clang-tidy and cppcheck over it, once built with Clang under AddressSanitizer and
# UndefinedBehaviorSanitizer; runs the picture threads and whole matches under ThreadSanitizer;
# fuzzes the picture decoders for a minute each; and builds it for Windows (in the background
# from the start) and runs its tests under Wine. Each step says how long it took.
# PLUFFERN_TEST_EXCLUDE, a ctest regular expression, leaves tests out of the Linux passes.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
export PLUFFERN_TEST_PACKAGES=1
# Here a warning fails the build, and so does a test left out for a missing tool.
strict=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DPLUFFERN_EVERY_TEST=ON)
exclude=(${PLUFFERN_TEST_EXCLUDE:+-E "$PLUFFERN_TEST_EXCLUDE"})
step_start=$SECONDS
step() {
    echo "test: $1 took $((SECONDS - step_start)) s"
    step_start=$SECONDS
}

"$here/tools/setup.sh" "$here/build" "${strict[@]}"
step "installing and the build"

# The Windows build (Qt's cross-build above all, once per machine; the game; the .zip and the
# installer) is made meanwhile, at idle priority: it takes only the time the Linux steps leave,
# mostly while their tests wait on the clock, and a waking test never waits for it.
windows_log=$here/build/windows-build.log
setsid ionice -c 3 chrt --idle 0 "$here/tools/windows.sh" --build "$here/build-windows" \
    >"$windows_log" 2>&1 &
windows=$!
trap '[ -z "$windows" ] || kill -- -"$windows" 2>/dev/null || true' EXIT
ctest --test-dir "$here/build" --output-on-failure -j"$(nproc)" "${exclude[@]}"
step "the tests"
"$here/tools/analyse.sh" "$here/build"
step "clang-tidy and cppcheck"

# Built with Clang, unoptimised, so that one build also stops on what Clang rejects or warns
# about and GCC may let pass.
"$here/tools/setup.sh" "$here/build-sanitize" "${strict[@]}" -DPLUFFERN_SANITIZE=ON \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++
step "the sanitizers' build with Clang"
# Leak detection on, undefined behaviour fatal. The soak plays 400 of its 2,000 matches here:
# under the sanitizers a match takes about eight times as long. The end-to-end scripts, which
# wait on the wall clock, ran above: here the same code runs in the tests that drive it in
# virtual time.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    PLUFFERN_SOAK_MATCHES=400 \
    ctest --test-dir "$here/build-sanitize" --output-on-failure -j"$(nproc)" \
    -E "^e2e_${PLUFFERN_TEST_EXCLUDE:+|$PLUFFERN_TEST_EXCLUDE}"
step "the tests under the sanitizers"

# ThreadSanitizer over the tests that read pictures on a thread of their own and over whole
# matches, offscreen and on a real X server with the session and accessibility buses (Qt's X11
# and D-Bus code loaded); only those are built. The system libraries' reports are suppressed by
# library, each with its reason.
cmake -S "$here" -B "$here/build-tsan" -DPLUFFERN_TSAN=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build "$here/build-tsan" -j"$(nproc)" --target test_pictures_ahead test_whole_match
TSAN_OPTIONS="halt_on_error=1:suppressions=$here/tools/tsan-suppressions.txt" \
    ctest --test-dir "$here/build-tsan" --output-on-failure \
    -R '^(test_pictures_ahead|test_pictures_ahead_2x|test_whole_match|e2e_whole_match_x11)$'
step "ThreadSanitizer"

# The picture decoders fuzzed with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, with giflib and libjpeg-turbo built the same way from their Debian
# sources (cached, tools/fuzz-libraries.sh), PLUFFERN_FUZZ_SECONDS (60) per format, seeded from
# gfx/ and the regression corpus: a crash, a hang, running out of memory or a corrupt picture
# taken fails. The same mutations each run (PLUFFERN_FUZZ_SEED, 1), so a run fails for the code,
# not by luck: only comparisons through memcmp, strcmp and the like are traced, whose values
# repeat; those in the code made two runs from one seed go apart.
# The two formats are fuzzed side by side, each on a core of its own, each with its own log.
cmake -S "$here/tests/fuzz" -B "$here/build-fuzz" -DCMAKE_CXX_COMPILER=clang++
cmake --build "$here/build-fuzz" -j"$(nproc)"
fuzz() {
    local format=$1 dir status=0
    dir=$(mktemp -d)
    mkdir "$dir/corpus" "$dir/seeds"
    cp "$here"/gfx/*."${format/jpeg/jpg}" "$dir/seeds/"
    "$here/build-fuzz/fuzz_$format" -max_total_time="${PLUFFERN_FUZZ_SECONDS:-60}" -timeout=5 \
        -seed="${PLUFFERN_FUZZ_SEED:-1}" \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$here/build-fuzz/$format-" \
        "$dir/corpus" "$dir/seeds" "$here/tests/fuzz/corpus/$format" \
        >"$here/build-fuzz/$format.log" 2>&1 || status=$?
    rm -rf "$dir"
    return $status
}
fuzz gif &
gif=$!
fuzz jpeg &
jpeg=$!
failed=
for format in gif jpeg; do
    pid=${!format}
    wait "$pid" || failed="$failed $format"
    echo "--- fuzzing $format:"
    cat "$here/build-fuzz/$format.log"
done
[ -z "$failed" ] || { echo "test: fuzzing failed for:$failed" >&2; exit 1; }
step "fuzzing"

# Windows: the build made meanwhile, and its tests under Wine.
status=0
wait "$windows" || status=$?
windows=
cat "$windows_log"
[ $status -eq 0 ] || { echo "test: the Windows build failed ($status)" >&2; exit 1; }
step "waiting for the Windows build"
"$here/tools/windows.sh" --test "$here/build-windows"
step "the Windows tests"
