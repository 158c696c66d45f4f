#!/usr/bin/env bash
# The flight-plan defaults and a flight log saved from the disk menu of the
# real program, then the ICAO message written from them by qelvor-export.
source "$(dirname "$0")/lib.sh"
need_program qelvor-export
prepare_workdir
start_program qelvor
to_main_menu

# Orlando Executive over the Orlando VORTAC to Valkaria, a field without an
# ICAO code.
saved_route ORL-X59 FL orl "ORLANDO EXEC" vorl "ORLANDO VORTAC" x59 "VALKARIA"

# The defaults, disk menu item 5.
keys 5
wait_for "You need not respond to all questions"
entry 9 53 VFR
entry 10 53 N6789-0
entry 11 53 PA28/A
entry 12 53 "WHITE, BLUE"
entry 13 53 "J. SMITH"
entry 14 53 407-555-0100
entry 16 37 "1 Main St"
entry 17 37 Orlando
entry 18 37 FL
entry 19 37 KORL
wait_for "IS THIS INFORMATION CORRECT Y/N OR <Q>UIT"
keys y
wait_for "M E N U"
wait_for_nonempty "$work/run/PLAN.DAT"
in_program_folder
# Tomorrow in UTC: never past and never 120 hours ahead of 1400.
date=$(date -u -d tomorrow +%y%m%d)
"$bindir/qelvor-export" --icao ORL-X59 --time 1400 --date "$date" --equipment s/c \
  --alternate mlb --remarks "sightseeing" --endurance 0430 --pob 2 -o plan.txt
# 54 NM at 120 kt and 5 minutes of climb: 32 minutes en route. Valkaria,
# 27 57.72 N 80 33.59 W, is ZZZZ with its position.
expected="(FPL-N67890-VG
-PA28/L-S/C
-KORL1400
-N0120VFR DCT ORL DCT
-ZZZZ0032 KMLB
-DEST/X59 2758N08034W DOF/$date RMK/SIGHTSEEING)

E/0430 P/2 A/WHITE BLUE C/J SMITH"
diff <(printf '%s\n' "$expected") plan.txt || { echo "the message differs" >&2; exit 1; }

# A failure: one line, status 1, nothing written.
if "$bindir/qelvor-export" --icao ORL-X59 --time 1400 --pob 2 --endurance 0430 -o none.txt \
  2> err.txt; then exit 1; fi
[ "$(wc -l < err.txt)" -eq 1 ] && grep -q -- "--equipment is required" err.txt && [ ! -e none.txt ]
echo "ICAO export end-to-end: ok"
