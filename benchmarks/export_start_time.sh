#!/usr/bin/env bash
# The time of a GPX export of a saved flight log beside that of
# `qelvor --version`, side by side in the same run, and their ratio.
# Usage: benchmarks/export_start_time.sh BUILD_DIR
# With hyperfine each command is timed without a shell in between; without
# it, 200 runs of each in a loop. The goal is a ratio of at most 2; the
# script fails (status 1) above it.
set -euo pipefail
bindir=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)
limit=2
runs=200
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$repo/data/QELVOR.PRO" "$work/"
cp "$repo"/data/waypoints/FL.FIL "$work/"
printf ' 2 ,ORL,FL,PBI,FL, 145 , 137 , 69 , 9.8 ,,, 150 , 137 , 1.09 , 9.8 , 120 ,\r\n' > "$work/ORL-PBI"
cd "$work"
export QELVOR_DRIVE_C="$work" QELVOR_DRIVE_D="$work"
"$bindir/qelvor-export" --gpx -o route.gpx ORL-PBI
grep -q "<gpx" route.gpx || { echo "the export wrote no GPX" >&2; exit 1; }

version=("$bindir/qelvor" --version)
export_gpx=("$bindir/qelvor-export" --gpx -o route.gpx ORL-PBI)

if command -v hyperfine > /dev/null; then
  hyperfine -N --warmup 20 --runs "$runs" --style none --export-json times.json \
    "${version[*]}" "${export_gpx[*]}" > /dev/null
  mapfile -t ms < <(python3 -c 'import json, sys
for r in json.load(open(sys.argv[1]))["results"]: print("%.3f" % (r["mean"] * 1000))' times.json)
  how="hyperfine, $runs runs each, mean"
else
  loop() {
    local start end i
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do "$@" > /dev/null; done
    end=$(date +%s%N)
    awk -v t=$((end - start)) -v n="$runs" 'BEGIN {printf "%.3f", t / n / 1e6}'
  }
  ms=("$(loop "${version[@]}")" "$(loop "${export_gpx[@]}")")
  how="a loop of $runs runs each, mean"
fi
ratio=$(awk -v a="${ms[1]}" -v b="${ms[0]}" 'BEGIN {printf "%.2f", a / b}')
echo "($how)"
printf '%-22s %8s ms\n' "qelvor --version" "${ms[0]}" "qelvor-export --gpx" "${ms[1]}"
echo "ratio ${ratio}"
awk -v r="$ratio" -v l="$limit" 'BEGIN {exit !(r <= l)}'
