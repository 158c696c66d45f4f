#!/usr/bin/env bash
# The setup program alone in an empty directory writes the default file;
# then from the main program's disk menu: a colour set, save, and back in
# the disk menu in the new colours.
source "$(dirname "$0")/lib.sh"
mkdir -p "$work/run"
start_program qelsetup
wait_for "INSTALLATION PROGRAM"
expect_row 5 "QELVOR VERSION 3.0"
expect_row 17 "<E>xit - No Save"
keys s
wait_for "Exit Qelvor Install <Y>es or <N>o"
keys n
wait_for "<P>rogram Colors"
printf ' 7 , 0 , 15 , 7 , 0 , 15 , 4 , 3 ,N,,,,\r\n' > "$work/expected.pro"
if ! cmp "$work/expected.pro" "$work/run/QELVOR.PRO"; then
  od -c "$work/run/QELVOR.PRO" >&2
  exit 1
fi
# With the mouse: colour menu by its row, pop-up windows, colour set 2,
# back, save, and yes by a click left of column 50 on row 23.
keys m
wait_for "Do you want to use a mouse with QELVOR?"
keys y Enter
wait_for "<P>rogram Colors"
click 13 40
wait_for "<6> Pop up Windows"
click 18 40
sleep 0.3
click 14 40
sleep 0.3
click 20 70
wait_for "INSTALLATION PROGRAM"
click 16 30
wait_for "Exit Qelvor Install <Y>es or <N>o"
click 23 49
wait_for "[exit 0]"
printf ' 11 , 1 , 15 , 15 , 0 , 14 , 4 , 2 ,Y,,,,\r\n' > "$work/expected.pro"
if ! cmp "$work/expected.pro" "$work/run/QELVOR.PRO"; then
  od -c "$work/run/QELVOR.PRO" >&2
  exit 1
fi
expect_terminal_restored
stop_tmux
rm -rf "$work/run" "$work/stty.before" "$work/stty.after"

# Disk menu item 6 starts the setup program by name.
prepare_workdir
start_program qelvor
to_main_menu
keys 7
wait_for "[6]  <P>rogram Setup and Colors"
keys 6
wait_for "INSTALLATION PROGRAM"
keys p
wait_for "<1> Color Set 1"
keys 3
wait_for "<X> EXIT <ESC>"
keys x
wait_for "INSTALLATION PROGRAM"
keys s
wait_for "Exit Qelvor Install <Y>es or <N>o"
keys y
wait_for "D I S K  O P E R A T I O N S"
# Colour set 3: item 6 in bright white (15, the terminal's 97) on red (4,
# the terminal's 41), where the shipped set 1 has bright cyan on blue.
row18=$(tmux capture-pane -p -e -t "$session" | sed -n 18p)
if [[ "$row18" != *$'\e[41m'*$'\e[97m   [6]  <P>rogram Setup and Colors'* ]]; then
  echo "disk menu not in the new colours: $(printf '%q' "$row18")" >&2
  exit 1
fi
grep -q '^ 7 , 1 , 15 , 15 , 4 , 14 , 4 , 3 ,' "$work/run/QELVOR.PRO"
echo "setup end-to-end: ok"
