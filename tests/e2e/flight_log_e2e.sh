#!/usr/bin/env bash
# A flight log with the shipped database, from the main menu to paper and
# the return trip.
source "$(dirname "$0")/lib.sh"
prepare_workdir
start_program qelvor
to_main_menu
orlando_tampa_report
expect_row 3 "FLIGHT LOG"
expect_row 6 "WAYPOINT TO WAYPOINT    COURSE     DISTANCE      ETE       FUEL"
expect_row 8 "          ORL   TO  TPA        242 TC     72 NM       41 MIN      5.1 GALS"
# Magnetic course: the shipped variations (west 7 and 6) on the true course.
expect_row 9 "MC     72 TM     0.41 T/TM   5.1 T/GALS"
expect_row 13 "     TAS - 120  GS - ?         Totals"

keys p
wait_for_file "$work/run/LPT1.PRN" "ORL   TO  TPA        242 TC"
head -c 5 "$work/run/LPT1.PRN" | od -An -tx1 | grep -q "0d 0a 0d 0a 1b" || {
  echo "printer heading does not start with two empty lines and ESC" >&2; exit 1; }

keys r
enter_airspeed 120 8.5 5
wait_for "<R> for Return Trip"
expect_row 8 "          TPA   TO  ORL         61 TC     72 NM       41 MIN      5.1 GALS"
keys Enter
wait_for "M E N U"
exit_qelvor
echo "flight log end-to-end: ok"
