#!/usr/bin/env bash
# The time of a GPX export of a saved flight log beside that of
# `qelvor --version`, side by side in the same run, and their ratios: the
# export on standard output, and into a file with -o, which adds the
# durable write (a new file synced, then renamed over the old).
# Usage: benchmarks/export_start_time.sh BUILD_DIR
# With hyperfine each command is timed without a shell in between; without
# it, 200 runs of each in a loop. The goal is a ratio of at most 2 for the
# export on standard output; the script fails (status 1) above it.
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
export_gpx=("$bindir/qelvor-export" --gpx ORL-PBI)
export_file=("$bindir/qelvor-export" --gpx -o route.gpx ORL-PBI)

if command -v hyperfine > /dev/null; then
  if ! hyperfine -N --warmup 20 --runs "$runs" --style none --export-json times.json \
    "${version[*]}" "${export_gpx[*]}" "${export_file[*]}" > /dev/null 2> hyperfine.err; then
    cat hyperfine.err >&2
    exit 1
  fi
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
  ms=("$(loop "${version[@]}")" "$(loop "${export_gpx[@]}")" "$(loop "${export_file[@]}")")
  how="a loop of $runs runs each, mean"
fi
ratio=$(awk -v a="${ms[1]}" -v b="${ms[0]}" 'BEGIN {printf "%.2f", a / b}')
file_ratio=$(awk -v a="${ms[2]}" -v b="${ms[0]}" 'BEGIN {printf "%.2f", a / b}')
echo "($how)"
printf '%-30s %8s ms  %5s\n' "qelvor --version" "${ms[0]}" 1.00 \
  "qelvor-export --gpx LOG" "${ms[1]}" "$ratio" \
  "qelvor-export --gpx -o FILE LOG" "${ms[2]}" "$file_ratio"
awk -v r="$ratio" -v l="$limit" 'BEGIN {exit !(r <= l)}'
