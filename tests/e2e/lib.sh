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

start_program() {  # start_program PROGRAM
  tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
    "cd '$work/run' && stty -g > '$work/stty.before'; \
     QELVOR_DRIVE_C='$work/run' QELVOR_DRIVE_D='$work/waypoints' \
     QELVOR_PRINTER='$work/run/LPT1.PRN' TERM=xterm-256color '$bindir/$1'; \
     echo \"[exit \$?]\"; stty -g > '$work/stty.after'; sleep 30"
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

program_pid() { pgrep -f "^$bindir/$1\$" | head -1; }

# CPU ticks (user + system) the process has used so far.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# click ROW COLUMN: a left click as the terminal reports it (SGR mouse).
click() {
  local press release
  press=$(printf '\033[<0;%d;%dM' "$2" "$1")
  release=$(printf '\033[<0;%d;%dm' "$2" "$1")
  tmux send-keys -t "$session" -l "$press$release"
}

# Past the title and warning screens to the main menu.
to_main_menu() {
  wait_for "Compiled  September 14, 1989"
  keys Space
  wait_for "W A R N I N G"
  keys Space
  wait_for "M E N U"
}

# The airspeed window's three answers.
enter_airspeed() {  # enter_airspeed TAS FUEL CLIMB
  wait_for "Make Airspeed entries in KNOTS"
  keys "$1" Enter
  sleep 0.2
  keys "$2" Enter
  sleep 0.2
  keys "$3" Enter
}
