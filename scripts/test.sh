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
ctest --output-on-failure -j"$(nproc)"
