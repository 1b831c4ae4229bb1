#!/usr/bin/env bash
# Line and branch coverage of core/ and screens/ by the test suite (unit tests, the random-action
# test and the scenario files; no Qt): builds with gcc's --coverage in build/coverage, runs ctest,
# and prints gcovr's summary. Branches that only throw, and those the compiler marks unreachable,
# are left out of the branch figure. Per-line detail: build/coverage/coverage.html.
# Usage: scripts/coverage.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests

build=build/coverage
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ -DTRENCH_BUILD_UI=OFF \
    -DCMAKE_CXX_FLAGS=--coverage -DCMAKE_EXE_LINKER_FLAGS=--coverage >/dev/null
cmake --build "$build" --parallel 2
find "$build" -name '*.gcda' -delete # counts of an earlier run

status=0
ctest --test-dir "$build" --parallel 2 --output-on-failure >"$build/ctest.log" || status=$?
tail -n 3 "$build/ctest.log"

gcovr --root . --object-directory "$build" --filter 'core/' --filter 'screens/' \
    --exclude-directories "$build/CMakeFiles" --exclude-throw-branches --exclude-unreachable-branches \
    --txt "$build/coverage.txt" --html-details "$build/coverage.html" --print-summary
exit $status
