#!/usr/bin/env bash
# Clicks at human speed (the button held 120 ms) where a click is refused
# with a beep and a new wait: in the help viewer and at the log-entry
# prompt. The program must see the release, take the next key and stay
# idle meanwhile; and a signal ends it from any wait.
source "$(dirname "$0")/lib.sh"
prepare_workdir
start_program qelvor
to_main_menu
pid=$(program_pid qelvor)

keys F1
wait_for "<PAGE UP> - <PAGE DOWN>  OR  <Q>UIT"
human_click 15 30
keys q
# Row 12 lies under the help window: the menu item shows once help is gone.
wait_for "[1]  Flight <L>og"

keys 1
wait_for "WAYPOINT INDENTIFIER"
keys l Enter
wait_for "STATE or <Q>uit"
keys fl Enter
wait_for "<S>creen or <P>rinter"
keys s
wait_for "<PAGE DOWN> to move forward"
keys q
wait_for "Press <ENTER> for Log Entry or <ESC> for Main Menu"
human_click 20 40
human_click 25 20 0.3
keys Escape
wait_for "[9]  E<x>it QELVOR"

used=$(cpu_ticks "$pid")
# Ticks of 10 ms: under 0.1 s of CPU for the program's whole run so far.
if (( used >= 10 )); then
  echo "the program used $used CPU ticks" >&2
  exit 1
fi

# A button held down while the program waits: SIGTERM still ends it, with
# the terminal put back.
keys F1
wait_for "<PAGE UP> - <PAGE DOWN>  OR  <Q>UIT"
tmux send-keys -t "$session" -l "$(printf '\033[<0;30;15M')"
kill -TERM "$pid"
wait_for_exit
expect_terminal_restored
echo "click wait end-to-end: ok"
