#!/usr/bin/env bash
# A printer command that neither takes the report nor ends: within the
# printer's time-out the program ends it, shows the printer page and answers
# keys again.
source "$(dirname "$0")/lib.sh"
hanging_printer
prepare_workdir
start_program qelvor
to_main_menu
orlando_tampa_report
keys p
# The command's shell and the sleep it started.
command_pid="" sleep_pid=""
for ((i = 0; i < 100; i++)); do
  command_pid=$(pgrep -f "^sh -c sleep 100; : $marker" | head -1 || true)
  [ -n "$command_pid" ] && sleep_pid=$(pgrep -P "$command_pid" -x sleep | head -1 || true)
  [ -n "$sleep_pid" ] && break
  sleep 0.05
done
[ -n "$sleep_pid" ] || { echo "the printer command did not start" >&2; exit 1; }
start=$(date +%s%N)
# Ten seconds of time-out, and a little for a loaded machine.
wait_for "The printer is not ready." 14
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
if (( elapsed_ms < 9000 )); then
  echo "the printer page came after ${elapsed_ms} ms, before the time-out" >&2
  exit 1
fi
wait_for "Please consult your documentation to remedy this error: 24"
# The command, and the sleep it started, are gone (or wait to be reaped).
running() { [ -e "/proc/$1" ] && [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" != Z ]; }
for ((i = 0; i < 100; i++)); do
  running "$command_pid" || running "$sleep_pid" || break
  sleep 0.05
done
if running "$command_pid" || running "$sleep_pid"; then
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
