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
  enter_route fl orl "ORLANDO EXEC" tpa "TAMPA INTL"
  enter_airspeed 120 8.5 5
  wait_for "<R> for Return Trip"
  keys Enter
  wait_for "M E N U"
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
