#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   ./test.sh             the normal build in build/
#   ./test.sh --sanitize  the libraries without widgets under AddressSanitizer + UBSan, in build-asan/
#   ./test.sh --tsan      the tests of every code with threads of its own under ThreadSanitizer, in build-tsan/:
#                         the transport, the link and its model, the SDK, the stand-in, the program model
#                         and image, and the application core
#   ./test.sh --sanitize-pages  the shell's and the pages' suites under AddressSanitizer + UBSan, in
#                         build-asan-pages/ (Qt itself not instrumented)
# TOLVANE_WERROR=ON (set by CI, and whenever CI=true) fails each of these builds on any compiler warning.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

jobs=${JOBS:-$(nproc)}
werror=${TOLVANE_WERROR:-OFF}
[ "${CI:-}" = "true" ] && werror=ON
# Makefiles rather than Ninja: with Ninja, Qt's automoc step does not notice a header added to a
# globbed source list, and an incremental build then fails to link.
generator="Unix Makefiles"
dir=build
[ "${1:-}" = "--sanitize" ] && dir=build-asan
[ "${1:-}" = "--tsan" ] && dir=build-tsan
[ "${1:-}" = "--sanitize-pages" ] && dir=build-asan-pages
if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx "CMAKE_GENERATOR:INTERNAL=$generator" "$dir/CMakeCache.txt"; then
  echo "Removing $dir: it was made with another generator"
  rm -rf "$dir"
fi
# Runs the named suites of the build in $dir through ctest; on a failure, their failed checks last.
run_suites() {
  local regex
  regex="^($(IFS='|'; echo "$*"))\$"
  cd "$dir"
  if ! ctest --output-on-failure -j"$jobs" --timeout 900 -R "$regex"; then
    echo "=== the failed checks ==="
    grep -h -B1 -A6 -E ': Failure$|^\[  FAILED  \]|FAIL!  :|WARNING: ThreadSanitizer|ERROR: AddressSanitizer|runtime error:' \
      Testing/Temporary/LastTest.log | head -n 200 || true
    exit 8
  fi
  exit 0
}
if [ "$dir" = build-tsan ]; then
  cmake -S . -B "$dir" -G "$generator" -DCMAKE_BUILD_TYPE=Debug -DTOLVANE_BENCH=OFF -DTOLVANE_WERROR="$werror" \
        -DCMAKE_CXX_FLAGS="-fsanitize=thread -O1 -g1" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" \
        -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread"
  suites=(modbus_tests robotlink_link_tests robotlink_model_tests sdk_tests sdk_readme_example_tests sim_tests
          program_model_tests program_image_tests appcore_tests)
  cmake --build "$dir" -j"$jobs" --target "${suites[@]}"
  # Qt itself is not instrumented: the threads' own code is what is checked, and the few reports that
  # come from inside Qt are suppressed, each with its reason, in tests/tsan.supp.
  export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp"
  # The crash reports' test makes a child die of each fatal signal: its handler names the frames
  # through libunwind, which allocates, and ThreadSanitizer stops the child there instead of letting
  # it crash. It runs in the normal build; here it is left out.
  export GTEST_FILTER="-CoreCrashDump.*"
  run_suites "${suites[@]}"
fi
if [ "$dir" = build-asan-pages ]; then
  # TOLVANE_SANITIZE leaves the widgets out; here the flags are set by hand so that Qt's parts build.
  san="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
  cmake -S . -B "$dir" -G "$generator" -DCMAKE_BUILD_TYPE=Debug -DTOLVANE_BENCH=OFF -DTOLVANE_WERROR="$werror" \
        -DCMAKE_CXX_FLAGS="$san" -DCMAKE_C_FLAGS="$san" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
        -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
  suites=(shell_tests everypage_tests pages_editor_tests pages_operation_tests pages_settings_tests
          pages_programdata_tests)
  # Qt's own allocations are not freed at exit (the build's own Qt tools too): leaks are not what
  # this build looks for.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0" UBSAN_OPTIONS="print_stacktrace=1"
  cmake --build "$dir" -j"$jobs" --target "${suites[@]}"
  run_suites "${suites[@]}"
fi
if [ "$dir" = build-asan ]; then
  cmake -S . -B "$dir" -G "$generator" -DCMAKE_BUILD_TYPE=Debug -DTOLVANE_SANITIZE=ON -DTOLVANE_BENCH=OFF \
        -DTOLVANE_WERROR="$werror" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_C_FLAGS_DEBUG="-O1 -g1"
else
  cmake -S . -B "$dir" -G "$generator" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_WERROR="$werror"
fi
cmake --build "$dir" -j"$jobs"
cd "$dir"
if ! ctest --output-on-failure -j"$jobs" --timeout 600; then
  # A long test's output is cut by whoever reads the tail: its failed checks again, last.
  echo "=== the failed checks ==="
  grep -h -B1 -A6 -E ': Failure$|^\[  FAILED  \]|FAIL!  :' Testing/Temporary/LastTest.log | head -n 200 || true
  exit 8
fi
