#!/usr/bin/env bash
# The title screen's pause (29,999 keyboard polls' time, about 15 s) is
# spent asleep: a few wake-ups and under 0.05 s of CPU over all of it; a key
# ends the pause of the invalid-key notice at once.
source "$(dirname "$0")/lib.sh"
prepare_workdir
start_program qelvor
wait_for "Compiled  September 14, 1989"
pid=$(program_pid qelvor)
wakeups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$1/status"; }
before_cpu=$(cpu_ticks "$pid")
before_wakeups=$(wakeups "$pid")
start=$(now_ms)
wait_for "W A R N I N G" 30
elapsed_ms=$(( $(now_ms) - start ))
after_cpu=$(cpu_ticks "$pid")
after_wakeups=$(wakeups "$pid")
echo "title pause: ${elapsed_ms} ms, $((after_cpu - before_cpu)) CPU ticks," \
     "$((after_wakeups - before_wakeups)) wake-ups"
# The pause keeps its length: 29,999 polls of 0.5 ms.
if (( elapsed_ms < 13000 )); then
  echo "the title pause lasted only ${elapsed_ms} ms" >&2
  exit 1
fi
if (( after_cpu - before_cpu >= 5 )); then
  echo "the title pause used $((after_cpu - before_cpu)) CPU ticks" >&2
  exit 1
fi
if (( after_wakeups - before_wakeups > 20 )); then
  echo "the title pause woke $((after_wakeups - before_wakeups)) times" >&2
  exit 1
fi

keys Space
wait_for "M E N U"
# A key typed with the wrong one ends the notice's one-second pause at
# once and is discarded: the notice and the menu line put back come
# together in what the program writes.
record_output
keys z 9
wait_for_output "Please select"
wait_for_row 22 "[ F1 = Help ]"
notice_ms=$(output_ms_after "Please select")
echo "notice ended ${notice_ms} ms after it was written"
if (( notice_ms > 500 )); then
  echo "a key ended the notice only after ${notice_ms} ms" >&2
  exit 1
fi
keys 9
wait_for "Exit Qelvor <Y>es or <N>o"
echo "title pause end-to-end: ok"
