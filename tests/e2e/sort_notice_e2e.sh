#!/usr/bin/env bash
# The notices of the sort are on the terminal while a large state file is
# sorted, not only once it is done: written before the sorted file is.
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
record_output
keys zz Enter
wait_for "* Please Wait *"
expect_row 10 "Sorting waypoints in the file zz.FIL"
wait_for "* Sort Complete *" 120
[ "$(head -1 "$work/waypoints/ZZ.FIL")" != "$first" ] || { echo "the file was not sorted" >&2; exit 1; }
notice=$(output_time "* Please Wait *")
sorted=$(stat -c %.6Y "$work/waypoints/ZZ.FIL")
ahead_ms=$(awk -v n="$notice" -v s="$sorted" 'BEGIN { printf "%d", (s - n) * 1000 }')
if (( ahead_ms <= 0 )); then
  echo "the notice came only after the sort (${ahead_ms} ms)" >&2
  exit 1
fi
[ "$(wc -l < "$work/waypoints/ZZ.FIL")" -eq 6000 ] || { echo "records lost" >&2; exit 1; }
keys Space
wait_for "D I S K  O P E R A T I O N S"
echo "sort notice end-to-end: ok (the notice ${ahead_ms} ms before the sorted file)"
