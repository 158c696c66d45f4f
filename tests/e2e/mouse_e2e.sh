#!/usr/bin/env bash
# Mouse rows through the terminal's reports; a companion program that is not
# there; a terminal too small for the screen.
source "$(dirname "$0")/lib.sh"
prepare_workdir
start_program qelvor
to_main_menu
if [ ! -x "$bindir/mostra10" ]; then
  # Row 15 in any column is Weight and Balance: the interpreter cannot find
  # it, says so, and the menu comes back in full.
  record_output
  click 15 3
  wait_for_output_after "Bad command or file name" "M E N U"
  wait_for "[4]  Weight and <B>alance"
  expect_row 3 "Q E L V O R"
fi
click 12 75
wait_for "Enter a two letter state identifier when prompted"
keys q Enter
wait_for "M E N U"
# A click at human speed on the exit item opens the question, which then
# waits for its answer: the click counts once, it does not also answer "no".
human_click 20 30
wait_for "Exit Qelvor <Y>es or <N>o"
# Column 39 of row 23 is still the "yes" half.
click 23 39
wait_for "[exit 0]"
expect_row 3 "Thank you for using QELVOR"
stop_tmux

# Too small: a notice, and the screen once the terminal is large enough.
rm -f "$work/stty.after"
tmux -f /dev/null new-session -d -s "$session" -x 60 -y 20 \
  "cd '$work/run' && TERM=xterm-256color '$bindir/qelvor'; sleep 600"
wait_for "80 x 25"
tmux resize-window -t "$session" -x 80 -y 25
wait_for "Compiled  September 14, 1989"
echo "mouse end-to-end: ok"
