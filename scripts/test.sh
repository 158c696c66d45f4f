#!/usr/bin/env bash
# Builds everything with warnings as errors and the address and undefined-
# behaviour sanitizers, then runs every test (unit, screen and end-to-end).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
bash "$repo/scripts/install-deps.sh"
build="$repo/build-test"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DQELVOR_SANITIZE=ON -DQELVOR_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
# The unit and screen tests in one process: a process for each test, as ctest
# would start them, spends most of its time starting the sanitizers.
QELVOR_SOURCE_DIR="$repo" ./qelvor_tests --gtest_brief=1
# Every fuzz target for a few seconds (skipped without clang's libFuzzer),
# before the end-to-end tests, whose waits it would otherwise slow down.
ctest --output-on-failure -R '^fuzz\.'
# The end-to-end tests mostly wait for screens: twice as many side by side
# as there are cores.
ctest --output-on-failure -j"$(( $(nproc) * 2 ))" -R '^e2e\.'

