#!/usr/bin/env bash
# qelvor-print that cannot write its PDF: the program that printed shows
# the printer message, as for any printer that fails. And the tool's own
# command line as a user meets it.
source "$(dirname "$0")/lib.sh"
tool="$bindir/qelvor-print"
"$tool" --help | grep -qF "usage: qelvor-print [-o FILE | -d DIR] [--paper letter|a4]"
"$tool" --version | grep -Eq "^qelvor-print [0-9]"
status=0
"$tool" --colour 2> "$work/err" < /dev/null || status=$?
[ "$status" -eq 2 ] && [ "$(wc -l < "$work/err")" -eq 1 ] || {
  echo "unknown option: status $status, stderr:" >&2; cat "$work/err" >&2; exit 1; }

prepare_workdir
printer="|$tool -o $work/missing/report.pdf"
start_program qelvor
to_main_menu
orlando_tampa_report
keys p
wait_for "The printer is not ready."
[ ! -e "$work/missing" ] || { echo "a PDF appeared" >&2; exit 1; }
echo "print failure end-to-end: ok"
