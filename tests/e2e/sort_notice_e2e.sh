#!/usr/bin/env bash
# The notices of the sort are on the terminal while a large state file is
# sorted, not only once it is done.
source "$(dirname "$0")/lib.sh"
prepare_workdir
# 6,000 waypoints in no order: a file far larger than any shipped, so
# that the sort takes long enough to be watched.
awk 'BEGIN { srand(7); for (i = 0; i < 6000; i++)
       printf "W%05d,NAME %08d PLACE,28,32.5,81,20.1,3,\r\n", i, int(rand() * 1e8) }' \
  > "$work/waypoints/ZZ.FIL"
first=$(head -1 "$work/waypoints/ZZ.FIL")
start_program qelvor
to_main_menu
keys 7
wait_for "D I S K  O P E R A T I O N S"
keys 4
wait_for "State or <Q>uit"
start=$(date +%s%N)
keys zz Enter
wait_for "* Please Wait *" 30
seen_ms=$(( ($(date +%s%N) - start) / 1000000 ))
# Seen while the sort still runs: the file is replaced only at its end.
[ "$(head -1 "$work/waypoints/ZZ.FIL")" = "$first" ] || {
  echo "the notice came only after the sort" >&2; exit 1; }
expect_row 10 "Sorting waypoints in the file zz.FIL"
wait_for "* Sort Complete *" 120
done_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$(head -1 "$work/waypoints/ZZ.FIL")" != "$first" ] || { echo "the file was not sorted" >&2; exit 1; }
[ "$(wc -l < "$work/waypoints/ZZ.FIL")" -eq 6000 ] || { echo "records lost" >&2; exit 1; }
keys Space
wait_for "D I S K  O P E R A T I O N S"
echo "sort notice end-to-end: ok (notice after ${seen_ms} ms, sort done after ${done_ms} ms)"
