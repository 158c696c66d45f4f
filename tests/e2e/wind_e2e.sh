#!/usr/bin/env bash
# A flight log from the shipped database, then the wind correction for five
# bands, its printed copy and the log recalculated for a ground speed, back
# to the main menu.
source "$(dirname "$0")/lib.sh"
prepare_workdir
start_program qelvor
to_main_menu
orlando_tampa_log

orlando_tampa_winds
expect_row 3 "WIND CORRECTION / GROUND SPEED"
expect_row 8 "   WIND HDG/VELOCITY > 270/ 20      0/  0    242/ 20     90/ 30     180/150"
expect_row 10 "     ORL TO TPA         42 ETE      36 ETE     43 ETE     30 ETE    *** ETE"
expect_row 11 "     TAS   120         102 GS      120 GS     100 GS     146 GS     *** GS"
expect_row 12 "     CRS   242         246 TH      242 TH     242 TH     235 TH     *** TH"
# The shipped variations, west 7 and 6, on the true headings.
expect_row 13 "     DIST  72          253 MH      249 MH     249 MH     242 MH     *** MH"

keys p
wait_for "Press <ENTER> for MAIN MENU or <P> for HARDCOPY"
wait_for_file "$work/run/LPT1.PRN" "WARNING - Verify all data"
grep -q "WIND CORRECTION/GROUND SPEED" "$work/run/LPT1.PRN"
grep -q "     ORL TO TPA         42 ETE      36 ETE     43 ETE     30 ETE    \*\*\* ETE" \
  "$work/run/LPT1.PRN"

keys r
wait_for "Make Groundspeed entries in KNOTS"
keys 110 Enter
wait_for "110"
keys Enter
keys Enter
wait_for "<R> for Return Trip"
# 72 nm at 110 knots: 39 minutes and 5 of climb, 5.6 gallons.
expect_row 8 "          ORL   TO  TPA        242 TC     72 NM       44 MIN      5.6 GALS"
expect_row 13 "     TAS - 120  GS -  110      Totals"
keys Enter
wait_for "M E N U"
exit_qelvor
echo "wind correction end-to-end: ok"
