#!/usr/bin/env bash
# Clicks at human speed on the setup menu, where a key it does not take is
# refused with a beep and a new wait: a left and a right click away from
# the items beep once each, the program idle meanwhile. A right button
# still down reads as Enter, so without its own wait for the release the
# menu would beep over and over until the button came up.
source "$(dirname "$0")/lib.sh"
mkdir -p "$work/run"
printf ' 7 , 0 , 15 , 7 , 0 , 15 , 4 , 3 ,Y,,,,\r\n' > "$work/run/QELVOR.PRO"
start_program qelsetup
wait_for "INSTALLATION PROGRAM"
pid=$(program_pid qelsetup)
record_output
human_click 20 40
human_click 20 40 0.12 2
keys m
wait_for "Do you want to use a mouse with QELVOR?"
wait_for_output "Do you want to use a mouse"
beeps=$(tr -cd '\a' < "$work/pane.log" | wc -c)
if (( beeps != 2 )); then
  echo "two clicks beeped $beeps times" >&2
  exit 1
fi
used=$(cpu_ticks "$pid")
if (( used >= 10 )); then
  echo "the program used $used CPU ticks" >&2
  exit 1
fi
echo "setup click end-to-end: ok"
