#!/usr/bin/env bash
# Weight and balance from the main menu's item 4: an aircraft entered,
# saved, computed and printed, the file reset, and back to the main menu.
# Then the program alone without a configuration.
source "$(dirname "$0")/lib.sh"
prepare_workdir
start_program qelvor
to_main_menu
keys 4
wait_for "MOSTRA Version 1.0"
wait_for "[5]  E<x>it to main menu <ESC>"
expect_row 11 "CALCULATE WEIGHT AND BALANCE"
expect_row 17 "[5]  E<x>it to main menu <ESC>"
# The program runs as the main program's child; its menu wait costs no CPU.
pid=$(pgrep -P "$(program_pid qelvor)" -x mostra10)
expect_idle "$pid"

# Item 1: the worked example's aircraft, one answer per item.
keys e
wait_for "Make all weight entries in pounds"
expect_row 7 "MAX GROSS WEIGHT....| 0"
skyhawk_entries
expect_row 9 "AC EMPTY WEIGHT.....| 1500"
expect_row 10 "ARM OIL.........|-15"
keys y
wait_for "<S>ave this information to disk"
keys s
wait_for "Select the Record Number where the aircraft should be added"
keys 1 Enter
wait_for "Aircraft N172SP Saved to the file 'AC.DAT'"
[ "$(stat -c %s "$work/run/AC.DAT")" -eq 218 ] || { echo "AC.DAT is not one slot" >&2; exit 1; }
head -c 10 "$work/run/AC.DAT" | grep -qx "N172SP    "
keys Space

wait_for "WEIGHT AND BALANCE FOR AIRCRAFT - N172SP"
expect_row 8 " 74  LBS OVER GROSS"
expect_row 10 "The Aircraft Total Weight is.......| 2174"
expect_row 12 "The Aircraft Total Moments is......| 85650"
expect_row 14 "The Aircraft Center of Gravity is..| 39.39742"
keys p
wait_for_file "$work/run/LPT1.PRN" "Center of Gravity"
grep -q "^ 74  LBS OVER GROSS"$'\r'"$" "$work/run/LPT1.PRN" || {
  echo "printed lines:" >&2; cat -A "$work/run/LPT1.PRN" >&2; exit 1; }
head -c 34 "$work/run/LPT1.PRN" | grep -qx "WEIGHT AND BALANCE FOR AIRCRAFT - "
wait_for "Press <ENTER> for Main Menu, <P> for Hardcopy"
keys Enter
wait_for "CALCULATE WEIGHT AND BALANCE"

# Item 2: the saved aircraft is listed and comes back.
keys 2
wait_for "Select the Record Number or any blank record for a New Entry"
expect_row 2 " 1  N172SP     Skyhawk SP"
keys q Enter
wait_for "CALCULATE WEIGHT AND BALANCE"

# Item 4: the whole file reset after the beeping question.
keys a
wait_for "Do you wish to continue <Y>es or <N>o?"
keys y
wait_for "CALCULATE WEIGHT AND BALANCE"
[ "$(stat -c %s "$work/run/AC.DAT")" -eq 8720 ] || { echo "AC.DAT not reset" >&2; exit 1; }
head -c 10 "$work/run/AC.DAT" | grep -qx "NEW       "

# Exit: the main program's menu in full again.
keys Escape
wait_for "PC VERSION 3.0"
wait_for "[4]  Weight and <B>alance"

# Item 4 by a click whose release comes when the program has started: it
# neither moves that program's pointer (Esc still exits, not the delete on
# row 15) nor leaves the button held in the main program.
tmux send-keys -t "$session" -l $'\e[<0;40;15M'
wait_for "[5]  E<x>it to main menu <ESC>"
tmux send-keys -t "$session" -l $'\e[<0;40;15m'
keys Escape
wait_for "PC VERSION 3.0"
wait_for "[4]  Weight and <B>alance"
exit_qelvor
expect_terminal_restored
stop_tmux

# The program alone, without a configuration: the message stays.
rm -f "$work/stty.after" "$work/run/QELVOR.PRO"
start_program mostra10
wait_for "[exit"
expect_row 10 "You Must Run QELSETUP.EXE before executing MOSTRA"
screen | sed -n '11,14p' | grep -qF "[exit 1]"
expect_terminal_restored
echo "weight and balance end-to-end: ok"
