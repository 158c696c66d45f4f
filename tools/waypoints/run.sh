#!/bin/sh
# Rebuilds data/waypoints/ from its sources and checks the result:
#
#   sh tools/waypoints/run.sh
#
# Needs apt-get (Debian), npm and Node 18 or later. The navaid file comes out
# of a Debian package of about 1.3 GB, fetched into a scratch directory and
# removed afterwards; set NAV_DAT=/path/to/nav.dat.gz to use a copy at hand.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
package='flightgear-data-base=1:2020.3.16+dfsg-1'
member='./usr/share/games/flightgear/Navaids/nav.dat.gz'

(cd "$here" && npm ci --no-audit --no-fund)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [ -z "${NAV_DAT:-}" ]; then
  (cd "$scratch" && { apt-get download "$package" || { apt-get update && apt-get download "$package"; }; })
  dpkg-deb --fsys-tarfile "$scratch"/flightgear-data-base_*.deb | tar -x -C "$scratch" "$member"
  rm -f "$scratch"/flightgear-data-base_*.deb
  NAV_DAT="$scratch/$member"
fi

node --test "$here/names.test.js"
node "$here/generate.js" --nav-dat "$NAV_DAT" --out "$here/../../data/waypoints"
node "$here/check.js" "$here/../../data/waypoints"
node "$here/check.js" --self-test "$here/../../data/waypoints"
# The output depends on the inputs alone: a second run gives the same bytes.
node "$here/generate.js" --nav-dat "$NAV_DAT" --out "$scratch/again"
diff -r "$here/../../data/waypoints" "$scratch/again" --exclude=.gitattributes
echo "a second run gives the same bytes"
