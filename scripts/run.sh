#!/usr/bin/env bash
# Builds the programs and starts qelvor in a ready working directory: run/
# holds the configuration, the help file and a copy of the shipped waypoint
# database (so waypoints saved while planning never touch the shipped files);
# drive C: is run/ and drive D: that copy.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build="$repo/build-run"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DQELVOR_WERROR=OFF >/dev/null
# The programs whose main() is there yet; the companions are started from
# beside qelvor.
targets=()
for program in qelvor mostra10 qelsetup; do
  if [ -f "$repo/src/apps/${program}_main.cpp" ]; then targets+=("$program"); fi
done
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"
run="$repo/run"
mkdir -p "$run"
[ -f "$run/QELVOR.PRO" ] || cp "$repo/data/QELVOR.PRO" "$run/QELVOR.PRO"
cp "$repo/data/QELVOR.HLP" "$run/QELVOR.HLP"
mkdir -p "$run/WAYPOINTS"
cp -n "$repo"/data/waypoints/*.FIL "$run/WAYPOINTS/"
export QELVOR_DRIVE_C="$run"
export QELVOR_DRIVE_D="$run/WAYPOINTS"
cd "$run"
exec "$build/qelvor"
