#!/usr/bin/env bash
# Under a file-size limit (ulimit -f) a save fails as on a full disk: the
# page of error 61, the old files as they were, and the program goes on.
source "$(dirname "$0")/lib.sh"
prepare_workdir
# No file may grow at all; reading is not limited.
launcher="prlimit --fsize=0 --"
start_program qelvor
to_main_menu
orlando_tampa_log
keys 7
wait_for "D I S K  O P E R A T I O N S"
keys 3
wait_for "This disk is full and will not permit the program to write to it."
wait_for "Please consult your documentation to remedy this error: 61"
[ ! -e "$work/run/ORL-TPA" ] || { echo "a part of the log was written" >&2; exit 1; }
if ls -A "$work/run" | grep -q '^\.QELVOR-'; then
  echo "a temporary file stayed behind" >&2; ls -A "$work/run" >&2; exit 1
fi
keys Space
wait_for "D I S K  O P E R A T I O N S"
keys Escape
wait_for "M E N U"
exit_qelvor
expect_terminal_restored
echo "file-size limit end-to-end: ok"
