#!/usr/bin/env bash
# A terminal type that cannot move the cursor (an editor's shell buffer, a
# plain serial console), an unknown one and none at all: each program says
# so in one line and ends with status 1, before it draws or reads a key.
source "$(dirname "$0")/lib.sh"
prepare_workdir

cases=(
  "dumb|TERM=dumb cannot"
  "unset|TERM is not set"
  "no-such-terminal|TERM=no-such-terminal is not a terminal type this system knows"
)
for program in qelvor mostra10 qelsetup; do
  for case in "${cases[@]}"; do
    type=${case%%|*} why=${case#*|}
    if [ "$type" = unset ]; then setting="env -u TERM"; else setting="env TERM=$type"; fi
    out="$work/$program-$type"
    tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
      "cd '$work/run' && QELVOR_DRIVE_C='$work/run' QELVOR_DRIVE_D='$work/waypoints' \
       $setting '$bindir/$program' 2> '$out.err'; echo \$? > '$out.status'; sleep 30"
    wait_for_file "$out.status" "1"
    expected="$program needs a terminal that can move the cursor; $why"
    if [ "$(cat "$out.err")" != "$expected" ]; then
      echo "$program with TERM $type said:" >&2; cat "$out.err" >&2
      echo "expected: $expected" >&2
      exit 1
    fi
    # Nothing drawn: the pane holds no more than the shell left there.
    [ -z "$(screen | tr -d ' \n')" ] || { echo "$program drew with TERM $type:" >&2; screen >&2; exit 1; }
    stop_tmux
  done
done
echo "terminal type end-to-end: ok"
