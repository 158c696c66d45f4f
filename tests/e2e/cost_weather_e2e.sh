#!/usr/bin/env bash
# A flight log with the shipped database, the owner's cost analysis on the
# screen and on paper, the wind chill reached by a click, and back to the
# main menu.
source "$(dirname "$0")/lib.sh"
prepare_workdir
start_program qelvor
to_main_menu
orlando_tampa_log

# Owner at 2.10 a gallon, reserve 10, misc 5: 32.85 an hour; the leg of
# 41 minutes costs 22.4475, half a cent up and cut: 22.45.
owner_cost_analysis
expect_row 3 "COST ANALYSIS"
expect_row 6 "WAYPOINT TO WAYPOINT            FLIGHT COST"
expect_row 8 "               ORL  TO TPA          COST PER LEG  ===> \$  22.45"
expect_row 10 "                                 TOTAL FLIGHT COST ==> \$  22.45"
expect_row 12 " Press <ENTER> for Main Menu or <P> for HARDCOPY"

keys p
wait_for "║  Press <ENTER> for Main Menu or <P> for HARDCOPY  ║"
wait_for_file "$work/run/LPT1.PRN" "TOTAL FLIGHT COST ==> \$  22.45"
grep -q "ORL  TO TPA          COST PER LEG  ===> \$  22.45" "$work/run/LPT1.PRN"
head -c 9 "$work/run/LPT1.PRN" | od -An -tx1 | tr -d ' \n' | grep -q "0d0a0d0a1b78310d0a" || {
  echo "printer heading does not start with two empty lines and ESC x1" >&2; exit 1; }
grep -qa $'\x0e             COST ANALYSIS    ' "$work/run/LPT1.PRN"
keys Enter
wait_for "M E N U"

# Print-menu item 4 by a click: the report of the last figures comes up
# while the button of that click is still going up.
keys 8
wait_for "P R I N T  M E N U"
human_click 17 30
wait_for "TOTAL FLIGHT COST ==> \$  22.45"
expect_row 8 "               ORL  TO TPA          COST PER LEG  ===> \$  22.45"
keys Enter
wait_for "M E N U"

# The weather menu over the main menu; its row 17 is the wind chill.
keys 3
wait_for "WEATHER MENU"
expect_row 3 "Q E L V O R"
human_click 17 30
wait_for "WIND CHILL CALULATOR"
wait_for "Enter the Wind Speed in M.P.H."
keys 20 Enter
wait_for "Enter the Temperature in degrees Fahrenheit"
keys 20 Enter
wait_for "Enter <ENTER> for Weather Menu or <ESC> for Main Menu"
expect_row 16 "The Wind Chill Temperature is -11  Degrees Fahrenheit"
keys Enter
wait_for "WEATHER MENU"
keys Escape
wait_for "PC VERSION 3.0"
wait_for "M E N U"
exit_qelvor
expect_terminal_restored
echo "cost and weather end-to-end: ok"
