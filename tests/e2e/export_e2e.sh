#!/usr/bin/env bash
# A flight log over the shipped database, saved from the disk menu of the
# real program, then exported by qelvor-export as GPX and as a flight plan
# and read back by independent readers.
source "$(dirname "$0")/lib.sh"
need_program qelvor-export
prepare_workdir
start_program qelvor
to_main_menu

# ORL to TPA over the Orlando VORTAC.
saved_route ORL-TPA FL orl "ORLANDO EXEC" vorl "ORLANDO VORTAC" tpa "TAMPA INTL"
in_program_folder
"$bindir/qelvor-export" ORL-TPA > route.gpx
"$bindir/qelvor-export" --fpl -o route.fpl ORL-TPA
# Debian's interpreter, where python3-gpxpy is installed.
py=/usr/bin/python3; [ -x "$py" ] || py=python3
"$py" "$repo/tests/export/check_export.py" ORL-TPA route.gpx route.fpl "$work/waypoints"
grep -q '<identifier>KORL</identifier>' route.fpl
grep -q '<identifier>ORL</identifier>' route.fpl  # the VORTAC, without its V
# A failure is one line on standard error, a non-zero status, no file.
if "$bindir/qelvor-export" -o none.gpx NO-SUCH 2> err.txt; then exit 1; fi
[ "$(wc -l < err.txt)" -eq 1 ] && grep -q "NO-SUCH: not found" err.txt && [ ! -e none.gpx ]
echo "export end-to-end: ok"
