#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   ./test.sh             the normal build in build/
#   ./test.sh --sanitize  the libraries without widgets under AddressSanitizer + UBSan, in build-asan/
#   ./test.sh --tsan      the worker-thread tests of the application core under ThreadSanitizer, in build-tsan/
# TOLVANE_WERROR=ON (set by CI, and whenever CI=true) fails each of the three builds on any compiler warning.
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
if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx "CMAKE_GENERATOR:INTERNAL=$generator" "$dir/CMakeCache.txt"; then
  echo "Removing $dir: it was made with another generator"
  rm -rf "$dir"
fi
if [ "$dir" = build-tsan ]; then
  cmake -S . -B "$dir" -G "$generator" -DCMAKE_BUILD_TYPE=Debug -DTOLVANE_BENCH=OFF -DTOLVANE_WERROR="$werror" \
        -DCMAKE_CXX_FLAGS="-fsanitize=thread -O1 -g1" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread"
  cmake --build "$dir" -j"$jobs" --target appcore_tests
  # Qt itself is not instrumented: the threads' own code is what is checked.
  TSAN_OPTIONS="halt_on_error=1" QT_QPA_PLATFORM=offscreen \
    "$dir/tests/app/appcore_tests" --gtest_filter='CoreThreadWrapper*:CoreThreadStack*'
  exit 0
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
