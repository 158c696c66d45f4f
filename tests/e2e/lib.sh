# Shared by the end-to-end tests: a fresh working directory, the real
# program in a tmux session of 80 x 25, keys in, screen out.
set -euo pipefail
bindir=$1
repo=$2
work=$(mktemp -d)
session="qelvor-e2e-$$"
export TMUX_TMPDIR="$work"
cleanup() {
  tmux kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

prepare_workdir() {
  mkdir -p "$work/run"
  cp "$repo/data/QELVOR.PRO" "$work/run/QELVOR.PRO"
  cp "$repo/data/QELVOR.HLP" "$work/run/QELVOR.HLP"
  mkdir -p "$work/waypoints"
  cp "$repo"/data/waypoints/*.FIL "$work/waypoints/"
}

# start_program PROGRAM: in a new tmux session of 80 x 25. The printer is
# the file LPT1.PRN of the working directory, or $printer when the script
# sets it (no single quotes in it). $launcher, when set, is the command the
# program is started through (e.g. "prlimit --fsize=0 --").
start_program() {
  tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
    "cd '$work/run' && stty -g > '$work/stty.before'; \
     QELVOR_DRIVE_C='$work/run' QELVOR_DRIVE_D='$work/waypoints' \
     QELVOR_PRINTER='${printer:-$work/run/LPT1.PRN}' TERM=xterm-256color ${launcher:-} '$bindir/$1'; \
     echo \"[exit \$?]\"; stty -g > '$work/stty.after'; sleep 30"
}

# stop_tmux: ends this test's tmux server and waits until its process is
# gone, so that the next start_program does not meet a server on its way
# out ("server exited unexpectedly"). A loaded machine may take a while.
stop_tmux() {
  local socket="$TMUX_TMPDIR/tmux-$(id -u)/default" pid i
  pid=$(tmux display-message -p '#{pid}' 2>/dev/null || true)
  tmux kill-server 2>/dev/null || true
  if [ -n "$pid" ]; then
    for ((i = 0; i < 500; i++)); do
      [ -e "/proc/$pid" ] && [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ] || break
      sleep 0.02
    done
    if [ -e "/proc/$pid" ] && [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ]; then
      echo "the tmux server $pid did not end" >&2
      return 1
    fi
  fi
  rm -f "$socket"
}

screen() { tmux capture-pane -p -t "$session"; }
keys() { tmux send-keys -t "$session" "$@"; }

# wait_for TEXT [SECONDS]: until the screen shows TEXT.
wait_for() {
  local text=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 20; i++)); do
    if screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.05
  done
  echo "timed out waiting for: $text" >&2
  screen >&2
  return 1
}

expect_row() {  # expect_row ROW TEXT: row ROW (1-based) contains TEXT
  local row
  row=$(screen | sed -n "$1p")
  if [[ "$row" != *"$2"* ]]; then
    echo "row $1 is: $row" >&2
    echo "expected: $2" >&2
    screen >&2
    return 1
  fi
}

# The terminal settings after the program are those from before it.
expect_terminal_restored() {
  local i
  for ((i = 0; i < 100; i++)); do [ -s "$work/stty.after" ] && break; sleep 0.05; done
  if ! cmp -s "$work/stty.before" "$work/stty.after"; then
    echo "terminal settings not restored" >&2
    return 1
  fi
}

# program_pid PROGRAM: the program under test, found as the child of this
# test's own tmux pane (so tests running side by side never see each
# other's programs). Waits up to 5 s for it to start.
program_pid() {
  local pane pid i
  for ((i = 0; i < 100; i++)); do
    pane=$(tmux display-message -p -t "$session" '#{pane_pid}' 2>/dev/null || true)
    if [ -n "$pane" ]; then
      pid=$(pgrep -P "$pane" -x "${1:0:15}" | head -1 || true)
      if [ -n "$pid" ]; then echo "$pid"; return 0; fi
    fi
    sleep 0.05
  done
  echo "no $1 running in the pane" >&2
  return 1
}

# CPU ticks (user + system) the process has used so far.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# expect_idle PID: the process waits without using the processor, at most
# 5 ticks (50 ms) of CPU in two seconds.
expect_idle() {
  local before after
  before=$(cpu_ticks "$1")
  sleep 2
  after=$(cpu_ticks "$1")
  if (( after - before > 5 )); then
    echo "the wait used $((after - before)) CPU ticks in 2 s" >&2
    return 1
  fi
}

# click ROW COLUMN: a left click as the terminal reports it (SGR mouse).
click() {
  local press release
  press=$(printf '\033[<0;%d;%dM' "$2" "$1")
  release=$(printf '\033[<0;%d;%dm' "$2" "$1")
  tmux send-keys -t "$session" -l "$press$release"
}

# human_click ROW COLUMN [SECONDS]: a left click at human speed, the button
# held down for SECONDS (0.12 unless told) between press and release.
human_click() {
  tmux send-keys -t "$session" -l "$(printf '\033[<0;%d;%dM' "$2" "$1")"
  sleep "${3:-0.12}"
  tmux send-keys -t "$session" -l "$(printf '\033[<0;%d;%dm' "$2" "$1")"
}

# styled_row ROW: row ROW (1-based) with its colours, as the terminal has it.
styled_row() { tmux capture-pane -p -e -t "$session" | sed -n "$1p"; }

# pointer_click ROW COLUMN: a click as a hand makes it, on a screen that
# shows the mouse pointer: the pointer moved onto ROW COLUMN first, and the
# click once the program shows the pointer there, which it does only while
# it waits for input; returns once the program has taken the click (the
# pointer left the cell, or the row changed). The move is sent again every
# half second: a program that parks the pointer when its wait starts drops
# a move that came before.
pointer_click() {
  local row=$1 column=$2 before pointed i
  before=$(styled_row "$row")
  for ((i = 0; i < 200; i++)); do
    if ((i % 10 == 0)); then
      tmux send-keys -t "$session" -l "$(printf '\033[<35;%d;%dM' "$column" "$row")"
    fi
    pointed=$(styled_row "$row")
    [ "$pointed" != "$before" ] && break
    sleep 0.05
  done
  if [ "$pointed" = "$before" ]; then
    echo "the pointer never showed at row $row, column $column" >&2
    screen >&2
    return 1
  fi
  click "$row" "$column"
  for ((i = 0; i < 200; i++)); do
    [ "$(styled_row "$row")" != "$pointed" ] && return 0
    sleep 0.05
  done
  echo "the click at row $row, column $column was not taken" >&2
  screen >&2
  return 1
}

# wait_for_row ROW TEXT [SECONDS]: until row ROW (1-based) contains TEXT.
wait_for_row() {
  local row=$1 text=$2 limit=${3:-10} i
  for ((i = 0; i < limit * 20; i++)); do
    if [[ "$(screen | sed -n "${row}p")" == *"$text"* ]]; then return 0; fi
    sleep 0.05
  done
  echo "timed out waiting for row $row to show: $text" >&2
  screen >&2
  return 1
}

# wait_for_file FILE TEXT [SECONDS]: until FILE exists and holds TEXT.
wait_for_file() {
  local file=$1 text=$2 limit=${3:-10} i
  for ((i = 0; i < limit * 20; i++)); do
    if [ -f "$file" ] && grep -qF -- "$text" "$file"; then return 0; fi
    sleep 0.05
  done
  echo "timed out waiting for $file to hold: $text" >&2
  return 1
}

# record_output: from now on everything the program writes to the terminal
# is kept, so that wait_for_output can see texts the screen shows only for
# a moment.
record_output() {
  : > "$work/pane.log"
  tmux pipe-pane -t "$session" -o "cat >> '$work/pane.log'"
}

# wait_for_output TEXT [SECONDS]: until the recorded output holds TEXT.
wait_for_output() { wait_for_file "$work/pane.log" "$1" "${2:-10}"; }

# wait_for_output_after FIRST TEXT [SECONDS]: until the recorded output
# holds TEXT somewhere after FIRST.
wait_for_output_after() {
  local first=$1 text=$2 limit=${3:-10} i log
  for ((i = 0; i < limit * 20; i++)); do
    log=$(cat "$work/pane.log" 2>/dev/null || true)
    if [[ "$log" == *"$first"* && "${log#*"$first"}" == *"$text"* ]]; then return 0; fi
    sleep 0.05
  done
  echo "timed out waiting for output of: $text after: $first" >&2
  return 1
}

# wait_for_exit [SECONDS]: until the program has ended and the pane's shell
# has written its status line.
wait_for_exit() { wait_for "[exit" "${1:-10}"; }

# Past the title and warning screens to the main menu.
to_main_menu() {
  wait_for "Compiled  September 14, 1989"
  keys Space
  wait_for "W A R N I N G"
  keys Space
  wait_for "M E N U"
}

# The airspeed window's three answers, each seen on its row before the next.
enter_airspeed() {  # enter_airspeed TAS FUEL CLIMB
  wait_for "Make Airspeed entries in KNOTS"
  keys "$1" Enter
  wait_for_row 13 "| $1"
  keys "$2" Enter
  wait_for_row 15 "| $2"
  keys "$3" Enter
}

# The flight log ORL to TPA at 120 kt, 8.5 gal/h and 5 min of climb, from
# the main menu to its report and back to the main menu.
orlando_tampa_log() {
  orlando_tampa_report
  keys Enter
  wait_for "M E N U"
}

# orlando_tampa_report: from the main menu, the flight log Orlando to Tampa
# at 120 knots, 8.5 gallons an hour and 5 minutes' climb; ends on its report.
orlando_tampa_report() {
  enter_route fl orl "ORLANDO EXEC" tpa "TAMPA INTL"
  enter_airspeed 120 8.5 5
  wait_for "<R> for Return Trip"
}

# exit_qelvor: from the main menu, X and Y; waits until the program ended
# with status 0.
exit_qelvor() {
  keys x
  wait_for "Exit Qelvor <Y>es or <N>o"
  keys y
  wait_for "[exit 0]"
}

# enter_route STATE IDENT NAME [IDENT NAME ...]: from the main menu, a flight
# log over the waypoints, the state typed at the first and kept for the
# others, each found by its name before the next; then D ends the entry.
enter_route() {
  local state=$1 n=1
  shift
  keys 1
  wait_for "WAYPOINT INDENTIFIER"
  keys "$1" Enter
  wait_for "WAYPOINT STATE"
  keys "$state" Enter
  wait_for "[  $2  ]"
  shift 2
  while (($# >= 2)); do
    n=$((n + 1))
    keys "$1" Enter
    wait_for "WAYPOINT # $n"
    wait_for "<ENTER> if same"
    keys Enter
    wait_for "[  $2  ]"
    shift 2
  done
  keys d Enter
}

# entry ROW COLUMN TEXT: one answer of a line entry, once the cursor waits
# at ROW COLUMN.
entry() {
  local i
  for ((i = 0; i < 200; i++)); do
    [ "$(tmux display -p -t "$session" '#{cursor_y} #{cursor_x}')" = "$(($1 - 1)) $(($2 - 1))" ] && break
    sleep 0.05
  done
  if [ -n "$3" ]; then keys -l "$3"; fi
  keys Enter
}

# save_flight_log NAME: from the main menu, disk-menu item 3 saves the log
# in force; waits until the file NAME of the working directory holds it.
save_flight_log() {
  local i
  keys 7
  wait_for "D I S K  O P E R A T I O N S"
  keys 3
  for ((i = 0; i < 100; i++)); do [ -s "$work/run/$1" ] && return 0; sleep 0.05; done
  echo "the log $1 was not saved" >&2
  return 1
}

# hanging_printer: the printer becomes a command that takes nothing and
# never ends, found by "$marker" (pgrep -f) and stopped, with what it
# started, when the test ends.
hanging_printer() {
  marker="qelvor-printer-$$"
  printer="|sleep 100; : $marker"
  trap 'stop_hanging_printer; cleanup' EXIT
}
stop_hanging_printer() {
  local pid child
  for pid in $(pgrep -f "$marker" || true); do
    for child in $(pgrep -P "$pid" || true); do kill "$child" 2>/dev/null || true; done
    kill "$pid" 2>/dev/null || true
  done
}

# owner_cost_analysis: from the main menu, the owner's cost of the log in
# force at 2.10 a gallon, reserve 10 and misc 5 an hour; ends on the report.
owner_cost_analysis() {
  keys 6
  wait_for "Do Cost Analysis for:"
  keys o
  wait_for "OWNER ANALYSIS"
  keys 2.10 Enter
  wait_for "| 2.10"
  keys 10 Enter
  wait_for "per hour    | 10"
  keys 5 Enter
  wait_for "Is this correct?  <Y>es or <N>o"
  keys y
  wait_for "TOTAL FLIGHT COST"
}

# orlando_tampa_winds: from the main menu, the wind table of the log in
# force (Orlando to Tampa at 120 knots): surface 270/20, calm, a head wind,
# 090/30 and a crosswind no 120-knot aircraft can hold a course against;
# ends on the table.
orlando_tampa_winds() {
  keys 2
  wait_for "Enter Wind Direction and Velocity at the Prompt."
  for wind in 270 20 0 0 242 20 90 30 180 150; do keys "$wind" Enter; done
  wait_for "Use True Course Headings from Previous Flight Plan: <Y> OR <N>"
  keys y
  wait_for "Enter True Airspeed    |  120"
  keys Enter
  wait_for "To Recalculate FLIGHT LOG Based on Groundspeed Type <R>"
}

# open_plan_defaults: from the flight-log report, back to the main menu
# and into the flight-plan defaults (disk-menu item 5).
open_plan_defaults() {
  keys Enter
  wait_for "M E N U"
  keys 7
  wait_for "D I S K  O P E R A T I O N S"
  keys 5
  wait_for "You need not respond to all questions"
}

# skyhawk_entries: on the aircraft entry screen, the worked example's
# Skyhawk SP (N172SP), one answer per item; ends on its confirmation.
skyhawk_entries() {
  local answer
  for answer in N172SP "Skyhawk SP" 2100 6 1500 39 8 -15 170 37 150 37 "" "" "" "" \
    50 95 "" "" "" "" 40 48 "" ""; do
    if [ -n "$answer" ]; then keys -l -- "$answer"; fi
    keys Enter
  done
  wait_for "Is This Correct <Y>es, <N>o or <Q>uit"
}
