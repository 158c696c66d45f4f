#!/usr/bin/env bash
# A printer command that neither takes the report nor ends: within the
# printer's time-out the program ends it, shows the printer page and answers
# keys again.
source "$(dirname "$0")/lib.sh"
hanging_printer
print_to_hanging_printer
start=$(now_ms)
# Ten seconds of time-out: the page comes after it, and long before a
# second time-out would have passed, however loaded the machine.
wait_for "The printer is not ready." 20
elapsed_ms=$(( $(now_ms) - start ))
if (( elapsed_ms < 9000 )); then
  echo "the printer page came after ${elapsed_ms} ms, before the time-out" >&2
  exit 1
fi
wait_for "Please consult your documentation to remedy this error: 24"
# The command, and the sleep it started, are gone (or wait to be reaped).
both_ended() { ended "$command_pid" && ended "$sleep_pid"; }
if ! until_true "$limit" both_ended; then
  echo "the printer command still runs" >&2
  exit 1
fi
# The flight log starts again, as after any printer failure there, and
# takes keys.
keys Space
wait_for "WAYPOINT INDENTIFIER"
keys q Enter
wait_for "M E N U"
exit_qelvor
expect_terminal_restored
echo "printer time-out end-to-end: ok (page after ${elapsed_ms} ms)"
