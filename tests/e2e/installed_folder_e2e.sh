#!/usr/bin/env bash
# qelvor started inside its own installed data folder, which holds the
# starting QELVOR.PRO: it works in the pilot's data folder, and the
# installed files stay as the package made them.
source "$(dirname "$0")/lib.sh"
prefix="$work/prefix"
cmake --install "$bindir" --prefix "$prefix" >"$work/discarded"
shipped="$prefix/share/qelvor"
data="$work/xdg/qelvor"
mkdir -p "$work/home"
before=$(cd "$shipped" && find . -printf '%p %s %T@\n' | sort)

tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
  "cd '$shipped' && env -i HOME='$work/home' XDG_DATA_HOME='$work/xdg' \
   PATH='$prefix/bin:/usr/bin:/bin' TERM=xterm-256color qelvor; echo \"[exit \$?]\"; sleep 30"
to_main_menu
orlando_tampa_log
save_flight_log ORL-TPA "$data"
wait_for_file "$data/ORL-TPA" " 2 ,ORL,fl,TPA,fl, 242 , 72 "
keys Escape
wait_for "M E N U"

after=$(cd "$shipped" && find . -printf '%p %s %T@\n' | sort)
[ "$before" = "$after" ] || { diff <(echo "$before") <(echo "$after") >&2; exit 1; }
