#!/usr/bin/env bash
# A printer command that never ends: the program waits for it, yet SIGTERM
# still ends the program at once with the terminal put back, and the
# command is left to finish on its own.
source "$(dirname "$0")/lib.sh"
hanging_printer
prepare_workdir
start_program qelvor
to_main_menu
orlando_tampa_report
pid=$(program_pid qelvor)
keys p
# The command has the report and the program waits for it to end.
for ((i = 0; i < 100; i++)); do pgrep -f "$marker" >/dev/null && break; sleep 0.05; done
pgrep -f "$marker" >/dev/null || { echo "the printer command did not start" >&2; exit 1; }
start=$(date +%s%N)
kill -TERM "$pid"
wait_for "[exit 143]" 3
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
if (( elapsed_ms > 2000 )); then
  echo "SIGTERM took ${elapsed_ms} ms to end the program" >&2
  exit 1
fi
expect_terminal_restored
pgrep -f "$marker" >/dev/null || { echo "the printer command was not left to finish" >&2; exit 1; }
echo "printer wait end-to-end: ok"
