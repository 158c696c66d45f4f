#!/usr/bin/env bash
# qelvor-export under a file-size limit: the write fails, the tool says so
# in one line with status 1, and neither the document nor a temporary file
# is left behind.
source "$(dirname "$0")/lib.sh"
need_program qelvor-export
prepare_workdir
in_program_folder
printf ' 2 ,ORL,FL,LNA,FL, 145 , 137 , 69 , 9.8 ,,, 150 , 137 , 1.09 , 9.8 , 120 ,\r\n' > ORL-LNA
"$bindir/qelvor-export" -o full.gpx ORL-LNA
[ -s full.gpx ] || { echo "no document without a limit" >&2; exit 1; }

check_limited() {  # check_limited WHAT MESSAGE ARGS...: run under a limit of 0 blocks
  local what=$1 message=$2 status
  shift 2
  set +e
  err=$( (ulimit -f 0; exec "$bindir/qelvor-export" "$@") 2>&1 >"$work/discarded")
  status=$?
  set -e
  if [ "$status" -ne 1 ]; then
    echo "$what: status $status, not 1 ($err)" >&2
    exit 1
  fi
  if [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [[ "$err" != *"$message"* ]]; then
    echo "$what: the error was: $err" >&2
    exit 1
  fi
}

check_limited "into a new file" "limited.gpx: File too large" -o limited.gpx ORL-LNA
[ ! -e limited.gpx ] || { echo "a document was left under the limit" >&2; exit 1; }
check_limited "over an old file" "full.gpx: File too large" -o full.gpx ORL-LNA
cmp -s full.gpx <("$bindir/qelvor-export" ORL-LNA) || { echo "the old file changed" >&2; exit 1; }
# Standard output redirected into a file under the same limit.
set +e
err=$( (ulimit -f 0; exec "$bindir/qelvor-export" ORL-LNA > stdout.gpx) 2>&1)
status=$?
set -e
[ "$status" -eq 1 ] && [[ "$err" == *"standard output could not be written"* ]] ||
  { echo "standard output: status $status, $err" >&2; exit 1; }
leftovers=$(find . -name '.*' -type f)
[ -z "$leftovers" ] || { echo "temporary files left: $leftovers" >&2; exit 1; }
echo "export under a file-size limit: ok"
