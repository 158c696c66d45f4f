#!/usr/bin/env bash
# Start to main menu, help and back, an invalid key, exit with the closing
# screen left on the terminal.
source "$(dirname "$0")/lib.sh"
prepare_workdir
start_program qelvor
wait_for "Compiled  September 14, 1989"
keys Space
wait_for "W A R N I N G"
expect_row 23 "[ ANY KEY ]"
keys Space
wait_for "M E N U"
expect_row 3 "Q E L V O R"
expect_row 12 "[1]  Flight <L>og"
expect_row 20 "[9]  E<x>it QELVOR"
expect_row 23 " Select a number:"
# Waiting at the menu costs no CPU: under 5 ticks (50 ms) in two seconds.
pid=$(program_pid qelvor)
expect_idle "$pid"
keys F1
wait_for "<PAGE UP> - <PAGE DOWN>  OR  <Q>UIT"
wait_for "1/12"
keys PageDown
wait_for "2/12"
keys Escape
# Row 12 lies under the help window: the menu item shows once help is gone.
wait_for "[1]  Flight <L>og"
keys z
wait_for "Please select from the keys listed"
wait_for "[ F1 = Help ]"
keys 9
wait_for "Exit Qelvor <Y>es or <N>o"
keys y
wait_for "[exit 0]"
expect_row 3 "Thank you for using QELVOR"
# The shell prompt comes below the closing box.
screen | sed -n '8,12p' | grep -qF "[exit 0]"
expect_terminal_restored
echo "main menu end-to-end: ok"
