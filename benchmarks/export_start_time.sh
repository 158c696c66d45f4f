#!/usr/bin/env bash
# The time of the route exports of a saved flight log (GPX, the flight-plan
# file and the ICAO message) beside that of `qelvor --version`, side by side
# in the same run, and their ratios, in a data folder as a pilot has it:
# the state file and FACTS.TXT beside it. A GPX export into a file with -o
# adds the durable write (a new file synced, then renamed over the old).
# Usage: benchmarks/export_start_time.sh BUILD_DIR
# With hyperfine each command is timed without a shell in between; without
# it, 200 runs of each in a loop. The goal is a ratio of at most 1.5 for
# each export on standard output; the script fails (status 1) above it.
# With QELVOR_BENCH_SMOKE=1 (the test command's run, on a sanitizer build)
# each command runs a few times and only a failure to run fails.
set -euo pipefail
bindir=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)
limit=1.5
runs=200
smoke=${QELVOR_BENCH_SMOKE:-0}
[ "$smoke" = 1 ] && runs=3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$repo/data/QELVOR.PRO" "$work/"
cp "$repo"/data/waypoints/FL.FIL "$repo"/data/waypoints/FACTS.TXT "$work/"
printf ' 2 ,ORL,FL,FLL,FL, 145 , 137 , 69 , 9.8 ,,, 150 , 137 , 1.09 , 9.8 , 120 ,\r\n' > "$work/ORL-FLL"
printf 'VFR,N67890,PA28/A,WHITE/BLUE,J SMITH,555 1212,1 MAIN ST ORLANDO FL,ORL\r\n' > "$work/PLAN.DAT"
cd "$work"
export QELVOR_DRIVE_C="$work" QELVOR_DRIVE_D="$work"
"$bindir/qelvor-export" --gpx -o route.gpx ORL-FLL
grep -q "<gpx" route.gpx || { echo "the export wrote no GPX" >&2; exit 1; }
icao_args="--icao ORL-FLL --time 1400 --equipment S/C --pob 2 --endurance 0400"
# shellcheck disable=SC2086
"$bindir/qelvor-export" $icao_args > message.txt
grep -q "(FPL-N67890" message.txt || { echo "the export wrote no ICAO message" >&2; exit 1; }

version=("$bindir/qelvor" --version)
export_gpx=("$bindir/qelvor-export" --gpx ORL-FLL)
export_fpl=("$bindir/qelvor-export" --fpl ORL-FLL)
# shellcheck disable=SC2206
export_icao=("$bindir/qelvor-export" $icao_args)
export_file=("$bindir/qelvor-export" --gpx -o route.gpx ORL-FLL)
names=("qelvor --version" "qelvor-export --gpx LOG" "qelvor-export --fpl LOG"
       "qelvor-export --icao LOG ..." "qelvor-export --gpx -o FILE LOG")

if [ -n "$(command -v hyperfine)" ]; then
  if ! hyperfine -N --warmup 20 --runs "$runs" --style none --export-json times.json \
    "${version[*]}" "${export_gpx[*]}" "${export_fpl[*]}" "${export_icao[*]}" \
    "${export_file[*]}" > hyperfine.out 2> hyperfine.err; then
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
    for ((i = 0; i < runs; i++)); do "$@" > loop.out 2> loop.err; done
    end=$(date +%s%N)
    awk -v t=$((end - start)) -v n="$runs" 'BEGIN {printf "%.3f", t / n / 1e6}'
  }
  ms=("$(loop "${version[@]}")" "$(loop "${export_gpx[@]}")" "$(loop "${export_fpl[@]}")"
      "$(loop "${export_icao[@]}")" "$(loop "${export_file[@]}")")
  how="a loop of $runs runs each, mean"
fi
echo "($how)"
status=0
for i in "${!names[@]}"; do
  ratio=$(awk -v a="${ms[$i]}" -v b="${ms[0]}" 'BEGIN {printf "%.2f", a / b}')
  printf '%-30s %8s ms  %5s\n' "${names[$i]}" "${ms[$i]}" "$ratio"
  # The goal is for the exports to standard output; the durable write is shown.
  if ((i >= 1 && i <= 3)) && ! awk -v r="$ratio" -v l="$limit" 'BEGIN {exit !(r <= l)}'; then
    status=1
  fi
done
[ "$smoke" = 1 ] && exit 0
exit $status
