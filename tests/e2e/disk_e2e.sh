#!/usr/bin/env bash
# The disk menu with the real program: a shipped state listed page by page,
# a flight log saved, retrieved and deleted, a state sorted, and the command
# shell left with EXIT.
source "$(dirname "$0")/lib.sh"
prepare_workdir
# The shell of the disk menu reads this user's own startup file.
mkdir -p "$work/home"
echo 'PS1="e2e-shell> "' > "$work/home/.bashrc"
export HOME="$work/home" SHELL=/bin/bash
start_program qelvor
to_main_menu

menu="D I S K  O P E R A T I O N S"
keys 7
wait_for "$menu"
expect_row 13 "[1]  <V>iew Waypoints in Database"

# Listing: FL on the screen, one page on, back, out.
keys 1
wait_for "STATE or <Q>uit"
keys fl Enter
wait_for "Print listing to <S>creen or <P>rinter"
keys s
wait_for "<PAGE UP> to move back"
expect_row 1 " ID       WAYPOINT NAME              LAT         LON        VAR    FREQ"
expect_row 3 "     00FA --  GRASS PATCH "
keys NPage
wait_for "     0FA1 --  OTT'S LANDING "
keys PPage
wait_for "     00FA --  GRASS PATCH "
keys Escape
wait_for "Press <ENTER> for Log Entry or <ESC> for Main Menu"
keys Escape
wait_for "M E N U"

# A flight log ORL to TPA, saved.
orlando_tampa_log
save_flight_log ORL-TPA
grep -q "^ 2 ,ORL,fl,TPA,fl, 242 , 72 " "$work/run/ORL-TPA"

# Retrieved: the flight-log report of the saved route.
keys 2
wait_for "FLIGHT LOGS AVAILABLE"
wait_for "ORL-TPA"
keys ORL-TPA Enter
wait_for "<R> for Return Trip"
expect_row 8 "          ORL   TO  TPA        242 TC     72 NM       41 MIN"
keys Enter
wait_for "M E N U"

# Deleted.
keys 7
wait_for "$menu"
keys 2
wait_for "FILE NAME or <Q>uit"
keys "DELETE ORL-TPA" Enter
wait_for "$menu"
[ ! -e "$work/run/ORL-TPA" ]

# Sorted: the waypoint names of FL in order, every record kept.
before=$(sort "$work/waypoints/FL.FIL" | md5sum)
keys 4
wait_for "State or <Q>uit"
keys fl Enter
wait_for "* Sort Complete *"
expect_row 10 "Sorting waypoints in the file fl.FIL"
[ "$(sort "$work/waypoints/FL.FIL" | md5sum)" = "$before" ]
cut -d, -f2 "$work/waypoints/FL.FIL" | cut -c1-25 | LC_ALL=C sort -c
keys Space
wait_for "$menu"

# The command shell, left with EXIT as its first line says.
keys 7
wait_for "Enter EXIT to Return to QELVOR"
wait_for "e2e-shell>"
keys "cd / && echo here-in-shell" Enter
wait_for "here-in-shell"
keys EXIT Enter
wait_for "$menu"

keys 8
wait_for "M E N U"
exit_qelvor
expect_terminal_restored
echo "disk end-to-end: ok"
