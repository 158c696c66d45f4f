#!/usr/bin/env bash
# An Alaska flight saved from the disk menu of the real program, filed by
# qelvor-export as Flight Service takes it: Anchorage and Fairbanks by their
# ICAO identifiers PANC and PAFA (not the FAA's ANC and FAI), a DVFR flight
# with the endurance worked out from the usable fuel.
source "$(dirname "$0")/lib.sh"
[ -x "$bindir/qelvor-export" ] || { echo "qelvor-export not built (no tinyxml2)"; exit 0; }
prepare_workdir
start_program qelvor
to_main_menu

enter_route AK anc "STEVENS ANCHORAGE INTL" fai "FAIRBANKS INTL"
enter_airspeed 120 10 5
wait_for "<R> for Return Trip"

open_plan_defaults
entry 9 53 DVFR
entry 10 53 N12AK
entry 11 53 C172/G
entry 12 53 RED
entry 13 53 "A. PILOT"
entry 14 53 907-555-0100
entry 16 37 "1 Lake Rd"
entry 17 37 Anchorage
entry 18 37 AK
entry 19 37 PANC
wait_for "IS THIS INFORMATION CORRECT Y/N OR <Q>UIT"
keys y
wait_for "M E N U"
for ((i = 0; i < 100; i++)); do [ -s "$work/run/PLAN.DAT" ] && break; sleep 0.05; done
save_flight_log ANC-FAI

# The airport facts with the ICAO identifiers of ANC and FAI.
cp "$repo/data/waypoints/FACTS.TXT" "$work/waypoints/FACTS.TXT"
cd "$work/run"
date=$(date -u -d tomorrow +%y%m%d)
# A day the shipped cycle has expired on, whatever the clock says.
export QELVOR_DRIVE_C="$work/run" QELVOR_DRIVE_D="$work/waypoints" QELVOR_TODAY=2027-01-05
"$bindir/qelvor-export" --icao ANC-FAI --time 1800 --date "$date" --equipment sgr/c \
  --pbn b2 --level a065 --alternate panc --usable 38 --pob 1 --adiz panc/1800 \
  -o plan.txt 2> note.txt
# 226 NM at 120 kt and 5 minutes of climb: 1 h 58 min. 38 gallons at the
# log's 10 gal/h last 3 h 48 min. DVFR is the D of item 8; the flight starts
# inside the Alaskan ADIZ, so it enters at the departure.
expected="(FPL-N12AK-VD
-C172/L-SGR/C
-PANC1800
-N0120A065 DCT
-PAFA0158 PANC
-PBN/B2 DOF/$date RMK/ADIZ PANC 1800)

E/0348 P/1 A/RED C/A PILOT"
diff <(printf '%s\n' "$expected") plan.txt || { echo "the message differs" >&2; exit 1; }
expected="# ICAO identifiers from FACTS.TXT, FAA NASR cycle 2026-09-03, expired on 2026-10-01
qelvor-export: the waypoint database's NASR cycle 2026-09-03 expired on 2026-10-01 (4 cycles behind): qelvor-data --nasr renews it from the FAA's current 28 Day NASR Subscription"
diff <(printf '%s\n' "$expected") note.txt || { echo "no cycle note" >&2; exit 1; }

# R without its PBN/ codes: refused with the reason, nothing written.
if "$bindir/qelvor-export" --icao ANC-FAI --time 1800 --date "$date" --equipment sgr/c \
  --usable 38 --pob 1 --adiz panc/1800 -o none.txt 2> err.txt; then exit 1; fi
[ "$(wc -l < err.txt)" -eq 1 ] && grep -q -- "R calls for the PBN levels" err.txt && [ ! -e none.txt ]
echo "ICAO Alaska end-to-end: ok"
