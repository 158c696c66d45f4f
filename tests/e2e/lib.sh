# Shared by the end-to-end tests: a fresh working directory, the real
# program in a tmux session of 80 x 25, keys in, screen out.
set -euo pipefail
bindir=$1
repo=$2
work=$(mktemp -d)
session="qelvor-e2e-$$"
export TMUX_TMPDIR="$work"
cleanup() {
  tmux kill-server 2>"$work/discarded" || true
  rm -rf "$work"
}
trap cleanup EXIT

# Every wait below ends when the program shows what it waits for; its limit
# (seconds) is the grace a loaded machine needs, never a pace the program
# must keep. A test that measures a time says so where it does.
limit=30

# nap SECONDS: a pause without starting a process (a read from a pipe that
# nobody writes), so that polling costs a loaded machine little.
exec {nap_fd}<> <(:)
nap() { read -rt "$1" -u "$nap_fd" _ || true; }

# until_true SECONDS COMMAND...: COMMAND every 50 ms until it succeeds; status
# 1 once SECONDS of real time have passed without.
until_true() {
  local deadline=$(( ${EPOCHREALTIME/[.,]/} + $1 * 1000000 ))
  shift
  until "$@"; do
    (( ${EPOCHREALTIME/[.,]/} < deadline )) || return 1
    nap 0.05
  done
}

# now_ms: the real time in milliseconds, for tests that measure a time.
now_ms() { echo $(( ${EPOCHREALTIME/[.,]/} / 1000 )); }

prepare_workdir() {
  mkdir -p "$work/run"
  cp "$repo/data/QELVOR.PRO" "$work/run/QELVOR.PRO"
  cp "$repo/data/QELVOR.HLP" "$work/run/QELVOR.HLP"
  mkdir -p "$work/waypoints"
  cp "$repo"/data/waypoints/*.FIL "$work/waypoints/"
  if [ -f "$repo/data/waypoints/FACTS.TXT" ]; then
    cp "$repo/data/waypoints/FACTS.TXT" "$work/waypoints/"
  fi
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
     echo \"[exit \$?]\"; stty -g > '$work/stty.after'; sleep 600"
}

# running PID: the process is there and not a zombie waiting to be reaped.
running() { [ -e "/proc/$1" ] && [ "$(awk '{print $3}' "/proc/$1/stat" 2>"$work/discarded")" != Z ]; }
ended() { ! running "$1"; }

# stop_tmux: ends this test's tmux server and waits until its process is
# gone, so that the next start_program does not meet a server on its way
# out ("server exited unexpectedly"). A loaded machine may take a while.
stop_tmux() {
  local socket="$TMUX_TMPDIR/tmux-$(id -u)/default" pid
  pid=$(tmux display-message -p '#{pid}' 2>"$work/discarded" || true)
  tmux kill-server 2>"$work/discarded" || true
  if [ -n "$pid" ] && ! until_true "$limit" ended "$pid"; then
    echo "the tmux server $pid did not end" >&2
    return 1
  fi
  rm -f "$socket"
}

screen() { tmux capture-pane -p -t "$session"; }
# row_text ROW: row ROW (1-based) of the screen.
row_text() { tmux capture-pane -p -t "$session" -S $(($1 - 1)) -E $(($1 - 1)); }
keys() { tmux send-keys -t "$session" "$@"; }

shows() { [[ "$(screen)" == *"$1"* ]]; }
row_shows() { [[ "$(row_text "$1")" == *"$2"* ]]; }

# wait_for TEXT [SECONDS]: until the screen shows TEXT.
wait_for() {
  until_true "${2:-$limit}" shows "$1" && return 0
  echo "timed out waiting for: $1" >&2
  screen >&2
  return 1
}

expect_row() {  # expect_row ROW TEXT: row ROW (1-based) contains TEXT
  local row
  row=$(row_text "$1")
  if [[ "$row" != *"$2"* ]]; then
    echo "row $1 is: $row" >&2
    echo "expected: $2" >&2
    screen >&2
    return 1
  fi
}

# The terminal settings after the program are those from before it.
expect_terminal_restored() {
  until_true "$limit" test -s "$work/stty.after" || true
  if ! cmp -s "$work/stty.before" "$work/stty.after"; then
    echo "terminal settings not restored" >&2
    return 1
  fi
}

# program_pid PROGRAM: the program under test, found as the child of this
# test's own tmux pane (so tests running side by side never see each
# other's programs), once it has started.
program_pid() {
  local pane pid
  found_program() {
    pane=$(tmux display-message -p -t "$session" '#{pane_pid}' 2>"$work/discarded" || true)
    [ -n "$pane" ] && pid=$(pgrep -P "$pane" -x "${1:0:15}" | head -1) && [ -n "$pid" ]
  }
  if until_true "$limit" found_program "$1"; then echo "$pid"; return 0; fi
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

# mouse_bytes BUTTON ROW COLUMN M|m: a button's press (M) or release (m) as
# the terminal reports it, in hex for send-keys -H.
mouse_bytes() { printf '\033[<%d;%d;%d%s' "$1" "$3" "$2" "$4" | od -An -tx1; }

# human_click ROW COLUMN [SECONDS [BUTTON]]: a click at human speed, the
# button (0 left, 2 right; left unless told) held down for SECONDS (0.12
# unless told). The tmux server itself sends the release that long after
# the press: sent by a second client instead, the release waited for a new
# process on a loaded machine and came so late that the program counted
# the button as held down. Returns once the release is sent.
human_click() {
  local button=${4:-0}
  # shellcheck disable=SC2046
  tmux send-keys -t "$session" -H $(mouse_bytes "$button" "$1" "$2" M) \; \
    run-shell -d "${3:-0.12}" -C \
    "send-keys -t $session -H $(mouse_bytes "$button" "$1" "$2" m | tr -s ' \n' ' ')"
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
  local row=$1 column=$2 before pointed moves=0
  before=$(styled_row "$row")
  pointer_shown() {
    if ((moves++ % 10 == 0)); then
      tmux send-keys -t "$session" -l "$(printf '\033[<35;%d;%dM' "$column" "$row")"
    fi
    pointed=$(styled_row "$row")
    [ "$pointed" != "$before" ]
  }
  if ! until_true "$limit" pointer_shown; then
    echo "the pointer never showed at row $row, column $column" >&2
    screen >&2
    return 1
  fi
  click "$row" "$column"
  row_changed() { [ "$(styled_row "$row")" != "$pointed" ]; }
  until_true "$limit" row_changed && return 0
  echo "the click at row $row, column $column was not taken" >&2
  screen >&2
  return 1
}

# wait_for_row ROW TEXT [SECONDS]: until row ROW (1-based) contains TEXT.
wait_for_row() {
  until_true "${3:-$limit}" row_shows "$1" "$2" && return 0
  echo "timed out waiting for row $1 to show: $2" >&2
  screen >&2
  return 1
}

# wait_for_file FILE TEXT [SECONDS]: until FILE exists and holds TEXT.
file_holds() { [ -f "$1" ] && grep -qF -- "$2" "$1"; }
wait_for_file() {
  until_true "${3:-$limit}" file_holds "$1" "$2" && return 0
  echo "timed out waiting for $1 to hold: $2" >&2
  return 1
}

# wait_for_nonempty FILE: until FILE exists with something in it.
wait_for_nonempty() {
  until_true "$limit" test -s "$1" && return 0
  echo "timed out waiting for $1" >&2
  return 1
}

# record_output: from now on everything the program writes to the terminal
# is kept, so that wait_for_output can see texts the screen shows only for
# a moment; and pane.times says when each piece came (its end in pane.log
# and the time, in seconds since the epoch as file times are), noted before
# the piece is added, once the recorder runs.
record_output() {
  : > "$work/pane.log"
  : > "$work/pane.times"
  cat > "$work/recorder.py" <<'PY'
import os, sys, time
log, times = open(sys.argv[1], "ab", buffering=0), open(sys.argv[2], "a", buffering=1)
open(sys.argv[3], "w").close()
size = 0
while data := os.read(0, 65536):
    size += len(data)
    times.write(f"{size} {time.time():.6f}\n")
    log.write(data)
PY
  tmux pipe-pane -t "$session" -o \
    "python3 '$work/recorder.py' '$work/pane.log' '$work/pane.times' '$work/pane.ready'"
  until_true "$limit" test -e "$work/pane.ready" || { echo "the recorder did not start" >&2; return 1; }
}

# output_time TEXT [LAST]: when the piece of recorded output that ends
# TEXT's first occurrence came (seconds since the epoch); with LAST, the
# milliseconds from then to the last piece recorded. These are times of the
# program's own writes: unlike a time the test takes, the load of the
# machine hardly adds to them.
output_time() {
  python3 - "$work/pane.log" "$work/pane.times" "$@" <<'PY'
import sys
log = open(sys.argv[1], "rb").read()
pieces = [(int(end), float(at)) for end, at in (line.split() for line in open(sys.argv[2]))]
text = sys.argv[3].encode()
found = log.find(text)
if found < 0:
    sys.exit(f"not in the recorded output: {sys.argv[3]}")
at = next(at for end, at in pieces if end >= found + len(text))
print(round((pieces[-1][1] - at) * 1000) if len(sys.argv) > 4 else f"{at:.6f}")
PY
}
output_ms_after() { output_time "$1" last; }

# wait_for_output TEXT [SECONDS]: until the recorded output holds TEXT.
wait_for_output() { wait_for_file "$work/pane.log" "$1" "${2:-$limit}"; }

# wait_for_output_after FIRST TEXT [SECONDS]: until the recorded output
# holds TEXT somewhere after FIRST.
output_after() {
  local log
  log=$(cat "$work/pane.log" 2>"$work/discarded" || true)
  [[ "$log" == *"$1"* && "${log#*"$1"}" == *"$2"* ]]
}
wait_for_output_after() {
  until_true "${3:-$limit}" output_after "$1" "$2" && return 0
  echo "timed out waiting for output of: $2 after: $1" >&2
  return 1
}

# wait_for_exit [SECONDS]: until the program has ended and the pane's shell
# has written its status line.
wait_for_exit() { wait_for "[exit" "${1:-$limit}"; }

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

# route_report STATE IDENT NAME [IDENT NAME ...]: from the main menu, the
# flight log over the waypoints (as enter_route) at 120 knots, 8.5 gallons
# an hour and 5 minutes' climb; ends on its report.
route_report() {
  enter_route "$@"
  enter_airspeed 120 8.5 5
  wait_for "<R> for Return Trip"
}

# orlando_tampa_report: from the main menu, the flight log Orlando to Tampa
# (route_report); ends on its report.
orlando_tampa_report() { route_report fl orl "ORLANDO EXEC" tpa "TAMPA INTL"; }

# saved_route FILE STATE IDENT NAME [IDENT NAME ...]: from the main menu, the
# flight log of route_report saved from the disk menu as FILE; ends in the
# disk menu.
saved_route() {
  local file=$1
  shift
  route_report "$@"
  keys Enter
  wait_for "M E N U"
  save_flight_log "$file"
}

# need_program NAME: skips the test (status 77) where NAME was not built.
need_program() {
  [ -x "$bindir/$1" ] && return 0
  echo "$1 is not built here (a library it needs was not found)"
  exit 77
}

# in_program_folder: the working directory and drives the program had, for
# the tools a test runs after it.
in_program_folder() {
  cd "$work/run"
  export QELVOR_DRIVE_C="$work/run" QELVOR_DRIVE_D="$work/waypoints"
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
cursor_at() { [ "$(tmux display -p -t "$session" '#{cursor_y} #{cursor_x}')" = "$(($1 - 1)) $(($2 - 1))" ]; }
entry() {
  if ! until_true "$limit" cursor_at "$1" "$2"; then
    echo "the cursor never waited at row $1, column $2" >&2
    screen >&2
    return 1
  fi
  if [ -n "$3" ]; then keys -l "$3"; fi
  keys Enter
}

# save_flight_log NAME [FOLDER]: from the main menu, disk-menu item 3 saves
# the log in force; waits until the file NAME of FOLDER (the working
# directory unless given) holds it.
save_flight_log() {
  keys 7
  wait_for "D I S K  O P E R A T I O N S"
  keys 3
  wait_for_nonempty "${2:-$work/run}/$1"
}

# hanging_printer: the printer becomes a command that takes nothing and
# never ends, found by "$marker" (pgrep -f) and stopped, with what it
# started, when the test ends. The marker is named for this test's own
# directory: named for a process number, one test's marker could begin
# another's, and its clean-up would stop the other's programs.
hanging_printer() {
  marker="qelvor-printer-${work##*/}"
  printer="|sleep 100; : $marker"
  trap 'stop_hanging_printer; cleanup' EXIT
}
# print_to_hanging_printer: the program started with the hanging printer,
# and from its main menu the flight log Orlando to Tampa sent to paper;
# returns once the command runs, with its shell's pid in command_pid and
# that of the sleep it started in sleep_pid.
print_to_hanging_printer() {
  prepare_workdir
  start_program qelvor
  to_main_menu
  orlando_tampa_report
  keys p
  printer_started() {
    command_pid=$(pgrep -f "^sh -c sleep 100; : $marker" | head -1) && [ -n "$command_pid" ] &&
      sleep_pid=$(pgrep -P "$command_pid" -x sleep | head -1) && [ -n "$sleep_pid" ]
  }
  until_true "$limit" printer_started && return 0
  echo "the printer command did not start" >&2
  return 1
}
stop_hanging_printer() {
  local pid child
  for pid in $(pgrep -f "$marker" || true); do
    for child in $(pgrep -P "$pid" || true); do kill "$child" 2>"$work/discarded" || true; done
    kill "$pid" 2>"$work/discarded" || true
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
