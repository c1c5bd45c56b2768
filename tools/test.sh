#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs all tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh"
build="$root/build-test"
# Where ccache is installed (a developer's machine, not CI), rebuilds after a rebase reuse what
# another checkout of the same sources already compiled.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$root")}" CCACHE_NOHASHDIR=1
fi
# Line tables only: sanitizer reports keep file and line, and the build takes a fifth less time.
# A compiler warning fails the build.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DTESMAR_SANITIZE=ON \
  -DTESMAR_WARNINGS_AS_ERRORS=ON "${launcher[@]}" >/dev/null
jobs="${JOBS:-$(nproc)}"
cmake --build "$build" -j"$jobs"
# Leaks count as failures: the library and the stand-in release whatever they take, in the test
# programs and in every tesmar-run a test starts (a leak there changes its exit status).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 300
