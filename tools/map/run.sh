#!/bin/sh
# Rebuilds data/map/STATES.TXT from the pinned us-atlas package:
#
#   sh tools/map/run.sh
#
# Needs npm and Node 18 or later. A second run gives the same bytes.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
(cd "$here" && npm ci --no-audit --no-fund)
node "$here/generate.js" --out "$here/../../data/map/STATES.TXT"
