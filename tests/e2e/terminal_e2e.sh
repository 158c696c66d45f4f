#!/usr/bin/env bash
# The process model: no terminal, a missing configuration, a signal.
source "$(dirname "$0")/lib.sh"
prepare_workdir

# Standard input not a terminal: one line on stderr, status 1, nothing else.
set +e
out=$(cd "$work/run" && "$bindir/qelvor" </dev/null 2>"$work/err")
status=$?
set -e
[ "$status" -eq 1 ] || { echo "status $status without a terminal" >&2; exit 1; }
[ -z "$out" ] || { echo "wrote to stdout without a terminal: $out" >&2; exit 1; }
[ "$(wc -l <"$work/err")" -eq 1 ] || { cat "$work/err" >&2; exit 1; }

# Missing configuration: the message stays on the screen after the end.
rm "$work/run/QELVOR.PRO"
start_program qelvor
wait_for "[exit"
expect_row 10 "You Must Run QELSETUP.EXE before executing QELVOR"
screen | sed -n '11,14p' | grep -qF "[exit 1]"
expect_terminal_restored
stop_tmux

# SIGTERM while the menu waits: the terminal is restored.
rm -f "$work/stty.after"
prepare_workdir
start_program qelvor
wait_for "Compiled  September 14, 1989"
keys Space
wait_for "W A R N I N G"
kill -TERM "$(program_pid qelvor)"
wait_for "[exit"
expect_terminal_restored
stop_tmux

# Every other signal that would end the program restores the terminal too,
# from the title pause as from a menu.
for sig in QUIT USR1 ALRM; do
  rm -f "$work/stty.after"
  start_program qelvor
  wait_for "Compiled  September 14, 1989"
  kill -"$sig" "$(program_pid qelvor)"
  wait_for "[exit $((128 + $(kill -l "$sig")))]"
  expect_terminal_restored
  stop_tmux
done
echo "terminal end-to-end: ok"
