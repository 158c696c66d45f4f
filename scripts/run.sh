#!/usr/bin/env bash
# Builds the suite and starts qelvor in a ready working directory: run/
# holds the configuration, the help file and a copy of the shipped waypoint
# database (so waypoints saved while planning never touch the shipped files);
# drive C: is run/ and drive D: that copy.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
# Only what building and running need; the test command installs the rest.
bash "$repo/scripts/install-deps.sh" --run
build="$repo/build-run"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DQELVOR_WERROR=OFF >/dev/null
# The companions are started from beside qelvor; the export tool is run by
# hand on saved logs; the print tool takes the printed reports.
cmake --build "$build" -j"$(nproc)" --target qelvor mostra10 qelsetup qelvor-export qelvor-print qelvor-data
run="$repo/run"
mkdir -p "$run"
[ -f "$run/QELVOR.PRO" ] || cp "$repo/data/QELVOR.PRO" "$run/QELVOR.PRO"
cp "$repo/data/QELVOR.HLP" "$run/QELVOR.HLP"
mkdir -p "$run/WAYPOINTS"
cp -n "$repo"/data/waypoints/*.FIL "$run/WAYPOINTS/"
# Reports land as PDF files in run/PRINTS/, unless the printer is set
# already (a real printer, a print queue, a file of raw bytes).
mkdir -p "$run/PRINTS"
: "${QELVOR_PRINTER:=|'$build/qelvor-print' -d '$run/PRINTS'}"
export QELVOR_PRINTER
export QELVOR_DRIVE_C="$run"
export QELVOR_DRIVE_D="$run/WAYPOINTS"
# A newer cycle of the shipped files renews the copy, keeping the waypoints
# saved in it, as the installed commands do at start.
(cd "$run" && "$build/qelvor-data" --renew "$repo/data/waypoints" >/dev/null)
cd "$run"
exec "$build/qelvor"
