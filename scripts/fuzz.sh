#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each for the given seconds (default
# 60), all at once. FUZZ_SEED fixes libFuzzer's random seed (the test
# command's short run uses one, so that it explores the same way each time).
# Prints each target's executions and coverage; fails on the first
# finding, with the input kept under build-fuzz/findings/. Exits
# with 77 (skipped) where clang++ or its libFuzzer is missing. The corpus in
# build-fuzz/corpus/ grows from run to run.
set -euo pipefail
seconds=${1:-60}
repo=$(cd "$(dirname "$0")/.." && pwd)
build="$repo/build-fuzz"
jobs=$(nproc); [ "$jobs" -gt 6 ] && jobs=6
# Without clang++ and libFuzzer there is nothing to run: 77 tells ctest the
# test was skipped.
command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is needed (apt-get install clang)" >&2; exit 77; }
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/p.cpp"
clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" 2>/dev/null ||
  { echo "fuzz.sh: clang's libFuzzer is missing" >&2; exit 77; }
CC=clang CXX=clang++ cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQELVOR_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
mapfile -t targets < <(cd "$repo/tests/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')
cmake --build "$build" -j"$jobs" --target "${targets[@]}" >/dev/null

# Seeds: the fixtures and the shipped data, by what each target reads.
walk="$repo/tests/walk/fixtures"
seed() {
  local target=$1 dir=$2
  mkdir -p "$dir"
  case $target in
    fuzz_fields) cp "$repo"/tests/fixtures/waypoints/*.FIL "$dir"/ 2>/dev/null || true
                 cp "$repo"/data/waypoints/DE.FIL "$repo"/data/waypoints/RI.FIL "$dir"/ ;;
    fuzz_configuration) cp "$repo"/data/QELVOR.PRO "$dir"/
                        printf ' 7 , 0 , 15 \r\n' >"$dir/short" ;;
    fuzz_aircraft) cp "$walk"/AC.DAT "$dir"/ ;;
    fuzz_plan) cp "$walk"/PLAN.DAT "$dir"/ ;;
    fuzz_flightlog) cp "$walk"/ORL-PBI "$dir"/ ;;
    fuzz_keys) printf '\e[<0;10;5M\e[<0;10;5m' >"$dir/mouse"; printf '\eOP\e[5~x\e' >"$dir/keys"
               printf '\e]0;title\a1' >"$dir/osc" ;;
    fuzz_numbers) printf ' 1.234568E+07 ' >"$dir/exp"; printf -- '-.38' >"$dir/neg" ;;
    fuzz_csv) printf '"EFF_DATE","ARPT_ID","ARPT_NAME"\r\n"2026/09/03","ORL","ORLANDO ""EXEC"""\r\n' >"$dir/table"
              printf '\xef\xbb\xbfA,B\n\n"x\r\ny",2\n' >"$dir/bom" ;;
    fuzz_printer_stream) cp "$repo"/tests/fixtures/print/*.prn "$dir"/ ;;
    # The first areas of the shipped file, whole.
    fuzz_airspace) awk '/^AREA/ { n++ } /^END / { exit } n <= 12' "$repo"/data/map/AIRSPACE.TXT >"$dir/head"
                   printf 'END %d areas\n' "$(grep -c '^AREA' "$dir/head")" >>"$dir/head" ;;
    *) for f in "$repo"/tests/fixtures/"${target#fuzz_}"/*; do [ -f "$f" ] && cp "$f" "$dir"/; done ;;
  esac
}

mkdir -p "$build/findings" "$build/logs"
# The targets rewrite their files for every input; in memory, the syncs of
# the DOS layer cost nothing.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
pids=()
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  seed "$t" "$corpus"
  rm -f "$build/findings/$t-"*
  "$build/$t" -max_total_time="$seconds" ${FUZZ_SEED:+-seed="$FUZZ_SEED"} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$t-" "$corpus" >"$build/logs/$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$t.log" | tail -1 | grep -o '[0-9]*$' || echo '?')
    cov=$(grep -ao 'cov: [0-9]*' "$build/logs/$t.log" | tail -1 | grep -o '[0-9]*' || echo '?')
    echo "$t: $runs executions, coverage $cov edges"
  else
    echo "$t: FINDING, input kept as $(ls "$build/findings/$t-"* 2>/dev/null | head -1)"
    grep -aE 'ERROR|property broken|SUMMARY' "$build/logs/$t.log" | head -5
    status=1
  fi
done
exit $status
