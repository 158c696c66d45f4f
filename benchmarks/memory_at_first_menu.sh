#!/usr/bin/env bash
# Peak memory (VmHWM) of each terminal program at its first menu beside
# that of `dialog` showing a menu, all in the same run, in tmux at 80 x 25.
# Usage: benchmarks/memory_at_first_menu.sh BUILD_DIR [ROUNDS]
# Each program is measured ROUNDS times (5 unless told), one after the other
# in every round, and its median is compared: a figure moves by some 60 kB
# from one start to the next with what the page cache holds.
# Where a C++ compiler is at hand, menu_floor.cpp is measured too: the C++
# runtime and curses alone, the least any of the programs can weigh. The
# goal is at most 1.1 times that floor (at most 1.25 times dialog where the
# floor cannot be built); the script fails (status 1) above it. With
# QELVOR_BENCH_SMOKE=1 (the test command's run, on a sanitizer build) the
# figures are shown and only a failure to measure fails.
set -euo pipefail
bindir=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)
[ -n "$(command -v dialog)" ] || { echo "dialog is not installed" >&2; exit 77; }
rounds=${2:-5}
limit=1.25
floor_limit=1.1
work=$(mktemp -d)
export TMUX_TMPDIR="$work"
session=memory
cleanup() {
  tmux kill-server 2>"$work/discarded" || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/run" "$work/waypoints" "$work/empty"
cp "$repo/data/QELVOR.PRO" "$repo/data/QELVOR.HLP" "$work/run/"
cp "$repo"/data/waypoints/*.FIL "$work/waypoints/"

screen() { tmux capture-pane -p -t "$session"; }

wait_for() {
  local i
  for ((i = 0; i < 400; i++)); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  echo "timed out waiting for: $1" >&2
  screen >&2
  return 1
}

# start DIRECTORY NAME COMMAND...: NAME is the process to measure.
start() {
  local dir=$1
  shift 2
  tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 -c "$dir" \
    env QELVOR_DRIVE_C="$work/run" QELVOR_DRIVE_D="$work/waypoints" \
    QELVOR_PRINTER="$work/run/LPT1.PRN" TERM=xterm-256color "$@"
}

# peak NAME: VmHWM in kB of the process NAME in the pane, then the session ends.
peak() {
  local pane pid
  pane=$(tmux display-message -p -t "$session" '#{pane_pid}')
  pid=$pane
  # The pane runs env, which execs the program: the pane's process is it.
  [ "$(cat "/proc/$pid/comm")" = "${1:0:15}" ] || pid=$(pgrep -P "$pane" -x "${1:0:15}" | head -1)
  awk '/^VmHWM:/ {print $2}' "/proc/$pid/status"
  tmux kill-server 2>"$work/discarded" || true
  while tmux has-session 2>"$work/discarded"; do sleep 0.05; done
}

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

have_floor=0
c++ -O2 -o "$work/menu-floor" "$repo/benchmarks/menu_floor.cpp" -lncursesw 2> "$work/floor.err" &&
  have_floor=1
dialogs=() floors=() qelvors=() mostra10s=() qelsetups=()
for ((round = 0; round < rounds; round++)); do
  start "$work/empty" dialog dialog --menu "Choose one" 0 0 0 \
    1 "Flight Log" 2 "Wind" 3 "Weather" 4 "Weight and Balance" 5 "Exit"
  wait_for "Weight and Balance"
  dialogs+=("$(peak dialog)")

  if ((have_floor)); then
    start "$work/empty" menu-floor "$work/menu-floor"
    wait_for "Floor menu"
    floors+=("$(peak menu-floor)")
  fi

  start "$work/run" qelvor "$bindir/qelvor"
  wait_for "Compiled  September 14, 1989"
  tmux send-keys -t "$session" Space
  wait_for "W A R N I N G"
  tmux send-keys -t "$session" Space
  wait_for "M E N U"
  qelvors+=("$(peak qelvor)")

  start "$work/run" mostra10 "$bindir/mostra10"
  wait_for "CALCULATE WEIGHT AND BALANCE"
  mostra10s+=("$(peak mostra10)")

  start "$work/empty" qelsetup "$bindir/qelsetup"
  wait_for "<E>xit - No Save"
  qelsetups+=("$(peak qelsetup)")
done
baseline=$(median "${dialogs[@]}")
floor=
((have_floor)) && floor=$(median "${floors[@]}")
qelvor=$(median "${qelvors[@]}")
mostra10=$(median "${mostra10s[@]}")
qelsetup=$(median "${qelsetups[@]}")

status=0
echo "median of $rounds rounds"
printf '%-10s %8s %7s %7s\n' program "VmHWM kB" dialog floor
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
if [ -n "$floor" ]; then
  printf '%-10s %8d %7s %7s\n' dialog "$baseline" 1.00 "$(ratio "$baseline" "$floor")"
  printf '%-10s %8d %7s %7s  (C++ runtime and curses alone)\n' floor "$floor" \
    "$(ratio "$floor" "$baseline")" 1.00
else
  printf '%-10s %8d %7s %7s\n' dialog "$baseline" 1.00 -
fi
for name in qelvor mostra10 qelsetup; do
  kb=${!name}
  against_dialog=$(ratio "$kb" "$baseline")
  against_floor=-
  [ -n "$floor" ] && against_floor=$(ratio "$kb" "$floor")
  printf '%-10s %8d %7s %7s\n' "$name" "$kb" "$against_dialog" "$against_floor"
  if [ -n "$floor" ]; then
    awk -v r="$against_floor" -v l="$floor_limit" 'BEGIN {exit !(r > l)}' && status=1
  else
    awk -v r="$against_dialog" -v l="$limit" 'BEGIN {exit !(r > l)}' && status=1
  fi
done
if [ "${QELVOR_BENCH_SMOKE:-0}" = 1 ]; then
  [ "$status" -ne 0 ] && echo "(above the goal, as a sanitizer build is: a smoke run only measures)"
  exit 0
fi
exit $status
