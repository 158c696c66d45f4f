#!/usr/bin/env bash
# Every benchmark once, briefly, so that one that breaks (a route that is no
# longer in the database, a script whose program changed) fails the tests.
# The figures of a smoke run mean nothing: the test build has sanitizers.
# Usage: benchmarks/smoke.sh BUILD_DIR
set -euo pipefail
bindir=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

if [ -x "$bindir/qelvor_bench" ]; then
  # A benchmark that calls SkipWithError still ends with status 0: its
  # "ERROR OCCURRED" line is what tells.
  if ! "$bindir/qelvor_bench" --benchmark_min_time=0.001 > "$work/bench.out" 2>&1 ||
    grep -q "ERROR OCCURRED" "$work/bench.out"; then
    cat "$work/bench.out"
    echo "FAILED: qelvor_bench"
    status=1
  else
    echo "qelvor_bench: $(grep -c '^BM_' "$work/bench.out") benchmarks ran"
  fi
else
  echo "qelvor_bench: not built (Google Benchmark missing)"
fi

for script in export_start_time memory_at_first_menu navlog_time; do
  code=0
  QELVOR_BENCH_SMOKE=1 bash "$repo/benchmarks/$script.sh" "$bindir" 1 > "$work/$script.out" 2>&1 ||
    code=$?
  if [ "$code" -eq 77 ]; then
    echo "$script: skipped: $(tail -1 "$work/$script.out")"
  elif [ "$code" -ne 0 ]; then
    cat "$work/$script.out"
    echo "FAILED: $script (status $code)"
    status=1
  else
    echo "$script: ran"
  fi
done
exit $status
