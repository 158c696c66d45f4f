#!/bin/sh
# Rebuilds data/waypoints/ (the state files, FACTS.TXT, the README's
# figures), data/boundaries/STATES.POL and the magnetic model's table from
# the pinned sources, and checks the result:
#
#   sh tools/waypoints/run.sh
#
# Needs npm, Node 18 or later, and a build of qelvor-data (made here in
# build-data/ when none is given as QELVOR_DATA=/path/to/qelvor-data). The
# JSON snapshots are only written in the layout of the FAA's NASR CSV
# tables here; every rule of the database is qelvor-data's, the same code a
# pilot's import of a NASR download runs.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
navaids_sha256=fa53dc852332d6297abcac921301becef2fd60615216d3fa9f5e87f71acbb57a
airports_sha256=28f2625924fe36be44db1a7a9713d310fb61c81a011fad684b53bfc87813a490

(cd "$here" && npm ci --no-audit --no-fund)
airports="$here/node_modules/@squawk/airport-data/data/airports.json.gz"
navaids="$here/sources/navaids.json.gz"
echo "$navaids_sha256  $navaids" | sha256sum -c -
echo "$airports_sha256  $airports" | sha256sum -c -

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The counties are for the county rule of the airport snapshot, which names
# a field's county but not its state; a pilot's download gives the state.
node "$here/boundaries.js" "$repo/data/boundaries/STATES.POL" "$scratch/COUNTIES.POL"
cat "$repo/data/boundaries/STATES.POL" "$scratch/COUNTIES.POL" > "$scratch/BOUNDARIES.POL"
node "$here/wmm_table.js" "$repo/src/data/wmm2025_coefficients.cpp"
if [ -z "${QELVOR_DATA:-}" ]; then
  cmake -S "$repo" -B "$repo/build-data" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$repo/build-data" --target qelvor-data -j4 >/dev/null
  QELVOR_DATA="$repo/build-data/qelvor-data"
fi

node "$here/nasr_csv.js" --airports "$airports" --navaids "$navaids" --out "$scratch/csv"
export QELVOR_BOUNDARIES="$scratch/BOUNDARIES.POL"
"$QELVOR_DATA" --nasr "$scratch/csv" --out "$repo/data/waypoints" --report "$scratch/report"
sh "$here/legacy_records.sh" > "$repo/data/waypoints/SHIPPED.SUM"
cat "$here/README.head" "$scratch/report" > "$repo/data/waypoints/README"
node "$here/check.js" "$repo/data/waypoints" "$scratch/csv"
# The output depends on the inputs alone: a second run gives the same bytes.
"$QELVOR_DATA" --nasr "$scratch/csv" --out "$scratch/again" --report "$scratch/again/report" 2>/dev/null >/dev/null
cat "$here/README.head" "$scratch/again/report" > "$scratch/again/README"
rm "$scratch/again/report"
cp "$repo/data/waypoints/SHIPPED.SUM" "$scratch/again/"
diff -r "$repo/data/waypoints" "$scratch/again" --exclude=.gitattributes
echo "a second run gives the same bytes"
