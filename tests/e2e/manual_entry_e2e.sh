#!/usr/bin/env bash
# A waypoint the database does not hold, answered with the mouse at human
# speed: the "No" row asks for the form again with the values typed as its
# defaults, the "Yes" row goes on, a click beside the "Y" of the save
# question is refused with one beep, and a click on the "Y" saves it.
source "$(dirname "$0")/lib.sh"
prepare_workdir
start_program qelvor
to_main_menu

# wait_gone TEXT: until the screen no longer shows TEXT.
wait_gone() {
  hides() { ! shows "$1"; }
  until_true "$limit" hides "$1" && return 0
  echo "still on the screen: $1" >&2
  screen >&2
  return 1
}

# fill NAME LAT-DEG LAT-MIN LON-DEG LON-MIN VARIATION FREQUENCY: the form,
# each answer once the cursor waits at it ("" keeps the value shown).
fill() {
  entry 5 60 "$1"
  entry 7 47 "$2"
  entry 8 47 "$3"
  entry 10 47 "$4"
  entry 11 47 "$5"
  entry 14 51 "$6"
  entry 16 51 "$7"
}

keys 1
wait_for "WAYPOINT INDENTIFIER"
keys zzq Enter
wait_for "WAYPOINT STATE"
keys fl Enter
wait_for "NOT IN DATABASE"
fill Testfield 28 30 81 20 4 122.8
wait_for "Is this correct? TYPE <Y>es"
human_click 19 42
# The form again, without its heading, the answers now its values.
wait_gone "NOT IN DATABASE"
expect_row 5 "<Q>uit | Testfield"
fill "" "" "" "" "" "" ""
wait_for "Is this correct? TYPE <Y>es"
expect_row 8 "in minutes   | 30"
expect_row 16 "WAYPOINT     | 122.8"
human_click 18 42
wait_for "DO YOU WANT TO SAVE THIS WAYPOINT TO THE DATA FILE?"
record_output
human_click 10 30
# The refusal is heard before the next click: a click made while the
# program is still busy counts where the pointer is parked, not where it
# was made.
wait_for_output $'\a'
human_click 10 58
# The entry goes on with the next waypoint; all written before it is in the
# recorded output once that is.
wait_for "WAYPOINT # 2"
wait_for_output "INDENTIFIER"
wait_for_file "$work/waypoints/FL.FIL" "ZZQ,Testfield,28,30,81,20,4,122.8"
beeps=$(tr -cd '\a' < "$work/pane.log" | wc -c)
if (( beeps != 1 )); then
  echo "the refused click beeped $beeps times" >&2
  exit 1
fi
echo "manual entry end-to-end: ok"
