#!/usr/bin/env bash
# A printer command that never ends: the program waits for it, yet SIGTERM
# still ends the program at once with the terminal put back, and the
# command is left to finish on its own.
source "$(dirname "$0")/lib.sh"
hanging_printer
# The command has the report and the program waits for it to end.
print_to_hanging_printer
start=$(now_ms)
kill -TERM "$(program_pid qelvor)"
# Answered at once, not when the printer's ten-second time-out ends the
# wait: half of that is grace enough for a loaded machine.
wait_for "[exit 143]" 10
elapsed_ms=$(( $(now_ms) - start ))
if (( elapsed_ms > 5000 )); then
  echo "SIGTERM took ${elapsed_ms} ms to end the program" >&2
  exit 1
fi
expect_terminal_restored
running "$sleep_pid" || { echo "the printer command was not left to finish" >&2; exit 1; }
echo "printer wait end-to-end: ok"
