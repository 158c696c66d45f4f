#!/usr/bin/env bash
# Stopped from outside (SIGTSTP), the program gives the terminal back as it
# does on every way out: mouse reporting off, the normal screen. Continued,
# it takes the terminal back, mouse reporting on, the whole screen drawn
# again over whatever was written meanwhile.
source "$(dirname "$0")/lib.sh"
prepare_workdir
# From a shell with job control, which takes the terminal while the program
# is stopped and gives it back with fg.
tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
  "cd '$work/run' && PS1='e2e-jobs\$ ' TERM=xterm-256color bash --norc --noprofile -i"
wait_for "e2e-jobs$"
keys "stty -g > '$work/stty.before'" Enter
keys "QELVOR_DRIVE_C='$work/run' QELVOR_DRIVE_D='$work/waypoints' \
QELVOR_PRINTER='$work/run/LPT1.PRN' '$bindir/qelvor'" Enter
to_main_menu
pid=$(program_pid qelvor)

# flags: the pane's alternate screen and mouse modes, e.g. "1 1 1 1".
flags() {
  tmux display-message -p -t "$session" \
    '#{alternate_on} #{mouse_any_flag} #{mouse_all_flag} #{mouse_sgr_flag}'
}
# wait_for_flags EXPECTED: until flags shows EXPECTED.
flags_are() { [ "$(flags)" = "$1" ]; }
wait_for_flags() {
  until_true "$limit" flags_are "$1" && return 0
  echo "pane flags are '$(flags)', expected '$1'" >&2
  return 1
}
# wait_for_state STATE: until the program's process state is STATE.
state() { awk '{print $3}' "/proc/$pid/stat"; }
state_is() { [ "$(state)" = "$1" ]; }
wait_for_state() {
  until_true "$limit" state_is "$1" && return 0
  echo "process state is $(state), expected $1" >&2
  return 1
}

# The menu takes the mouse: reporting on, on the alternate screen.
wait_for_flags "1 1 1 1"
for round in 1 2; do
  kill -TSTP "$pid"
  wait_for_state T
  wait_for_flags "0 0 0 0"
  # The shell has the terminal, and something writes on it meanwhile.
  wait_for "Stopped"
  keys "clear; echo STRAY TEXT WHILE STOPPED" Enter
  wait_for_row 1 "STRAY TEXT WHILE STOPPED"
  keys "fg" Enter
  wait_for_flags "1 1 1 1"
  wait_for "M E N U"
  wait_for_row 3 "Q E L V O R"
  if screen | grep -qF "STRAY TEXT"; then
    echo "round $round: the screen was not drawn again in full" >&2
    screen >&2
    exit 1
  fi
done

# Keys still work, and the way out is as usual.
keys x
wait_for "Exit Qelvor <Y>es or <N>o"
keys y
# A stopped job's list is dropped by the shell: the status is asked anew.
wait_for "Thank you for using QELVOR"
wait_for "e2e-jobs$"
keys "echo \"[exit \$?]\"; stty -g > '$work/stty.after'" Enter
wait_for "[exit 0]"
expect_terminal_restored
wait_for_flags "0 0 0 0"
echo "stop and continue end-to-end: ok"
