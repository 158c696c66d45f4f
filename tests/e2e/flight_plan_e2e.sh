#!/usr/bin/env bash
# A flight log from the shipped database, the flight-plan defaults saved
# from the disk menu, the form filled from them and printed; then the
# printed copy again from the print menu.
source "$(dirname "$0")/lib.sh"

prepare_workdir
start_program qelvor
to_main_menu

# The route: Orlando to Vero Beach.
enter_route fl orl "ORLANDO EXEC" vrb "VERO BEACH RGNL"
enter_airspeed 110 8.5 5
wait_for "<R> for Return Trip"

# The defaults from the disk menu, item 5.
open_plan_defaults
entry 9 53 VFR
entry 10 53 N2345Q
entry 11 53 C172/U
entry 12 53 "WHITE, RED"
entry 13 53 "JANE DOE"
entry 14 53 407-555-0100
entry 16 37 "12 Oak St"
entry 17 37 Tampa
entry 18 37 FL
entry 19 37 KORL
wait_for "IS THIS INFORMATION CORRECT Y/N OR <Q>UIT"
keys y
wait_for "M E N U"
# The comma typed into the colours is a blank in the file.
printf 'VFR,N2345Q,C172/U,WHITE  RED,JANE DOE,407-555-0100,12 Oak St Tampa FL,KORL\r\n' |
  cmp - "$work/run/PLAN.DAT"

# The flight plan with the defaults and the route.
keys 5
wait_for "Use Flight Plan Defaults: Y/N or <Q>uit"
keys y
wait_for "[ Press <Enter> if no change ]"
expect_row 7 "TYPE:VFR"
expect_row 7 ":N2345Q"
expect_row 7 ": 110"
expect_row 7 ":ORL"
expect_row 11 "[ORL TO VRB"
expect_row 16 ":VRB"
expect_row 18 "14 NAME:JANE DOE"
expect_row 19 "ADRS:12 Oak St Tampa FL"
expect_row 20 "AC HOME BASE:KORL"
expect_row 22 "17COLOR:WHITE  RED"
entry 7 12 ""
entry 7 19 ""
entry 7 32 ""
entry 7 48 ""
entry 7 59 ""
entry 6 70 1400Z
entry 11 8 ""
entry 12 70 5500
entry 16 7 ""
entry 15 24 0
entry 16 24 45
entry 16 32 "PHOTO FLIGHT, LOW PASSES"
for field in "19 12" "20 12" "19 19" "20 19" "18 38" "18 62" "19 35" "20 43"; do
  # shellcheck disable=SC2086
  entry $field ""
done
entry 22 16 2
entry 22 27 ""
entry 22 62 772-555-0199
wait_for "IS THIS CORRECT Y/N"
keys y
wait_for "[ Press <ENTER> for Main Menu or <P> for hardcopy ]"
keys p
wait_for "M E N U"
for line in \
  "    |   VFR     | N2345Q     | C172/U        |  110     | ORL      |ACTUAL |" \
  "    |   ORL TO VRB                                                 | ALT   |" \
  "    | VRB       | MIN  >45  | PHOTO FLIGHT, LOW PASSES                     |" \
  "    | HOURS>    |1>         |ADRS:12 Oak St Tampa FL                       |"; do
  grep -qF -- "$line" "$work/run/LPT1.PRN" || {
    echo "printed copy lacks: $line" >&2; cat -A "$work/run/LPT1.PRN" >&2; exit 1; }
done
printed=$(wc -c < "$work/run/LPT1.PRN")

# The report again from the print menu, on the screen.
keys 8
wait_for "P R I N T  M E N U"
keys 2
wait_for "IS THIS CORRECT Y/N"
expect_row 2 "                                    FLIGHT PLAN"
expect_row 5 "    |1 TYPE     |2AICRAFT ID |3AIRCRAFT TYPE |4  TRUE   |5DEPARTURE|6DEPART|"
expect_row 12 "    |   ORL TO VRB"
expect_row 24 "    |======================================================================|"
keys Enter
wait_for "[ Press <ENTER> for Main Menu or <P> for hardcopy ]"
keys Enter
wait_for "M E N U"
[ "$(wc -c < "$work/run/LPT1.PRN")" = "$printed" ] || { echo "printed again" >&2; exit 1; }

exit_qelvor
echo "flight plan end-to-end: ok"
