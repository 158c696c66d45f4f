#!/usr/bin/env bash
# Builds the programs and starts qelvor in a ready working directory: run/
# holds the configuration and the help file, drive C: is that directory and
# drive D: the shipped waypoint database.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build="$repo/build-run"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DQELVOR_WERROR=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target qelvor mostra10 qelsetup 2>/dev/null \
  || cmake --build "$build" -j"$(nproc)" --target qelvor
run="$repo/run"
mkdir -p "$run"
[ -f "$run/QELVOR.PRO" ] || cp "$repo/data/QELVOR.PRO" "$run/QELVOR.PRO"
cp "$repo/data/QELVOR.HLP" "$run/QELVOR.HLP"
export QELVOR_DRIVE_C="$run"
export QELVOR_DRIVE_D="$repo/data/waypoints"
cd "$run"
exec "$build/qelvor"
