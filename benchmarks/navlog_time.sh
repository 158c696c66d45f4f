#!/usr/bin/env bash
# The navigation log of a saved flight log (ORL over the Orlando VORTAC and
# Vero Beach to LNA, with its airspace) beside the plainest way to put the
# same text on a PDF page: enscript and ps2pdf of the page's own text, in
# the same run. Medians of interleaved runs; peak memory (the largest
# resident set of the command and its children).
# Usage: benchmarks/navlog_time.sh BUILD_DIR [RUNS]
# The goals: the navigation log within 1.0 times the baseline's time, and
# under 30 MiB; the script fails (status 1) above either. Without enscript
# or ps2pdf it is skipped (77). With QELVOR_BENCH_SMOKE=1 (the test
# command's run, on a sanitizer build) it runs twice and only a failure to
# run fails.
set -euo pipefail
bindir=$(cd "${1:?usage: $0 BUILD_DIR [RUNS]}" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)
runs=${2:-21}
smoke=${QELVOR_BENCH_SMOKE:-0}
[ "$smoke" = 1 ] && runs=2
[ -n "$(command -v enscript)" ] && [ -n "$(command -v ps2pdf)" ] ||
  { echo "enscript and ps2pdf are not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$repo/data/QELVOR.PRO" "$work/"
cp "$repo"/data/waypoints/FL.FIL "$repo"/data/waypoints/FACTS.TXT "$work/"
# The log as the disk menu saves it: ORL, the Orlando VORTAC, VRB, LNA.
printf '%s\r\n' ' 4 ,ORL,FL,VORL,FL, 212 , 0 , 5 , 0 ,,112.2, 219 , 0 , .05 , 0 , 120 ,?' \
  ' 4 ,VORL,FL,VRB,FL, 137 , 72 , 36 , 5.1 ,112.2,, 144 , 72 , .41 , 5.1 , 120 ,?' \
  ' 4 ,VRB,FL,LNA,FL, 164 , 66 , 33 , 4.7 ,,, 172 , 138 , 1.14 , 9.8 , 120 ,?' > "$work/ORL-LNA"
cd "$work"
export QELVOR_DRIVE_C="$work" QELVOR_DRIVE_D="$work" QELVOR_TODAY=2026-09-10
if ! "$bindir/qelvor-export" --navlog --usable 20 -o nav.pdf ORL-LNA 2> err.txt; then
  cat err.txt >&2
  exit 1
fi
pdftotext -layout nav.pdf nav.txt
python3 - "$runs" "$smoke" "$bindir/qelvor-export" <<'PY'
import os, statistics, subprocess, sys, time
runs, smoke, export = int(sys.argv[1]), sys.argv[2] == "1", sys.argv[3]
commands = {
    "qelvor-export --navlog": [export, "--navlog", "--usable", "20", "-o", "nav.pdf", "ORL-LNA"],
    "enscript | ps2pdf (baseline)": ["sh", "-c", "enscript -q -p - nav.txt | ps2pdf - base.pdf"],
}
times = {name: [] for name in commands}
peaks = {name: 0 for name in commands}
for _ in range(runs):
    for name, argv in commands.items():  # interleaved, so that load hits both alike
        start = time.perf_counter()
        child = subprocess.Popen(argv, stdout=open("out.txt", "w"),
                                 stderr=open("err.txt", "w"))
        _, status, usage = os.wait4(child.pid, 0)
        times[name].append(time.perf_counter() - start)
        if status != 0:
            sys.exit(f"{name} failed: " + open("err.txt").read())
        peaks[name] = max(peaks[name], usage.ru_maxrss)
navlog, baseline = (statistics.median(times[n]) * 1000 for n in commands)
print(f"(median of {runs} interleaved runs)")
for name in commands:
    ms = statistics.median(times[name]) * 1000
    print(f"{name:30} {ms:8.1f} ms {ms / baseline:6.2f}  {peaks[name] / 1024:6.1f} MiB")
ok = navlog <= baseline and peaks["qelvor-export --navlog"] < 30 * 1024
sys.exit(0 if ok or smoke else 1)
PY
