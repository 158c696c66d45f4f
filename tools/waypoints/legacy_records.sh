#!/bin/sh
# Writes the fingerprints of the records the database shipped before the
# pilot's data folder kept a record of what it was made from (the state
# files of commit 0bdc456), so that the renewal of such a folder knows those
# records as shipped and keeps every other one as the pilot's. One line per
# record, "ST" and 16 hex digits of the 64-bit FNV-1a hash of its eight
# texts joined by commas, sorted; the same bytes every run.
#
#   sh tools/waypoints/legacy_records.sh > data/waypoints/SHIPPED.SUM
set -eu
commit=0bdc456
repo=$(cd "$(dirname "$0")/../.." && pwd)
git -C "$repo" ls-tree --name-only "$commit" data/waypoints/ | grep '\.FIL$' | while read -r file; do
  state=$(basename "$file" .FIL)
  git -C "$repo" show "$commit:$file" | python3 -c '
import sys
state = sys.argv[1]
for line in sys.stdin.buffer.read().split(b"\r\n"):
    if not line:
        continue
    h = 14695981039346656037
    for byte in line:
        h = ((h ^ byte) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    print("%s %016x" % (state, h), end="\r\n")
' "$state"
done | LC_ALL=C sort
