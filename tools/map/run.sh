#!/bin/sh
# Rebuilds data/map/: STATES.TXT from the pinned us-atlas package and
# AIRSPACE.TXT from the NASR airspace in sources/ (checked against its
# sha256 first):
#
#   sh tools/map/run.sh
#
# Needs npm and Node 18 or later. A second run gives the same bytes.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../data/map"
airspace_sha256=6fe9483be817020afc793e57a294eb4d2310e2851712792e54621629025605c4
(cd "$here" && npm ci --no-audit --no-fund)
echo "$airspace_sha256  $here/sources/airspace.geojson.gz" | sha256sum -c -
node --test "$here/"
node "$here/generate.js" --out "$out/STATES.TXT"
node "$here/airspace.js" --source "$here/sources/airspace.geojson.gz" --out "$out/AIRSPACE.TXT"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
node "$here/airspace.js" --source "$here/sources/airspace.geojson.gz" --out "$scratch/AIRSPACE.TXT"
cmp "$out/AIRSPACE.TXT" "$scratch/AIRSPACE.TXT"
echo "a second run gives the same bytes"
