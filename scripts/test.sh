#!/usr/bin/env bash
# Builds everything with warnings as errors and the address and undefined-
# behaviour sanitizers, then runs every test (unit, screen and end-to-end).
# A green run says which suites ran, what was skipped and why, and the
# totals; each step's whole output goes to build-test/logs/, and a step that
# fails prints all of it.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build="$repo/build-test"
logs="$build/logs"
mkdir -p "$logs"

# step NAME COMMAND...: runs COMMAND with its output in logs/NAME.log; on
# failure prints that log whole and stops with COMMAND's status.
step() {
  local name=$1 status=0
  shift
  "$@" >"$logs/$name.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$logs/$name.log"
    echo "FAILED: $name (status $status; the output above is in $logs/$name.log)"
    exit "$status"
  fi
}

# ctest_summary NAME: the totals of a ctest step (ctest counts a skipped
# test as passed; here it is counted apart, and a step whose every test was
# skipped says "skipped") and, for each test it skipped, the test's name and
# the last line it printed, its reason.
ctest_summary() {
  local log="$logs/$1.log" skipped total count
  skipped=$(sed -n 's/.*Test #[0-9]*: \([^ ]*\) .*\*\*\*Skipped.*/\1/p' "$log")
  total=$(sed -n 's/^[0-9]*% tests passed, [0-9]* tests* failed out of \([0-9]*\)$/\1/p' "$log")
  count=$(printf '%s' "$skipped" | grep -c . || true)
  if [ -z "$total" ]; then
    echo "$1: no tests"
  elif [ "$count" -eq 0 ]; then
    echo "$1: $total of $total passed"
  elif [ "$count" -eq "$total" ]; then
    echo "$1: skipped"
  else
    echo "$1: $((total - count)) of $total passed, $count skipped"
  fi
  for test in $skipped; do
    awk -v name="$test" '
      $0 ~ "^[0-9]+/[0-9]+ Test: " name "$" { inside = 1 }
      inside && /^<end of output>/ { print "  skipped " name ": " last; exit }
      inside && NF { last = $0 }
    ' "$build/Testing/Temporary/LastTest.log"
  done
}

step packages bash "$repo/scripts/install-deps.sh"
echo "packages: all installed"
step configure cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DQELVOR_SANITIZE=ON \
  -DQELVOR_WERROR=ON
step build cmake --build "$build" -j"$(nproc)"
echo "build: $build (Debug, sanitizers, warnings as errors)"
cd "$build"

# Every include against the layer table (tests/layers/check_includes.py).
step layers ctest --output-on-failure -R '^layers\.'
ctest_summary layers

# The unit and screen tests in one process: a process for each test, as ctest
# would start them, spends most of its time starting the sanitizers.
step unit env QELVOR_SOURCE_DIR="$repo" ./qelvor_tests --gtest_brief=1 \
  --gtest_output="xml:$logs/unit.xml"
grep -E '^\[(==========|  PASSED  |  SKIPPED )\]' "$logs/unit.log" | sed 's/^/unit: /'
python3 - "$logs/unit.xml" <<'EOF'
import sys, xml.etree.ElementTree as tree
for case in tree.parse(sys.argv[1]).iter("testcase"):
    for skip in case.iter("skipped"):
        reason = (skip.get("message") or "").strip().splitlines()
        print(f"  skipped {case.get('classname')}.{case.get('name')}: {reason[-1] if reason else ''}")
EOF

# Every benchmark once, briefly: one that breaks fails the tests.
step bench bash "$repo/benchmarks/smoke.sh" "$build"
sed 's/^/bench: /' "$logs/bench.log"

# Every fuzz target for a few seconds (skipped without clang's libFuzzer),
# before the end-to-end tests, whose waits it would otherwise slow down.
step fuzz ctest --output-on-failure -R '^fuzz\.'
ctest_summary fuzz
# The end-to-end tests side by side, one for each core: more only share the
# cores and make the run longer. Each waits for what the program shows, and
# a click's release is timed by the terminal itself, so a loaded machine
# slows them down without failing them.
step e2e ctest --output-on-failure -j"$(nproc)" -R '^e2e\.'
ctest_summary e2e
