#!/usr/bin/env bash
# The suite installed into a fresh prefix and used as a new pilot would:
# no QELVOR_* variable, a new empty directory, a home of its own. qelvor
# plans ORL to TPA from the shipped database and saves the log from the
# disk menu; the export finds that log from another directory.
source "$(dirname "$0")/lib.sh"
prefix="$work/prefix"
cmake --install "$bindir" --prefix "$prefix" >"$work/discarded"
home="$work/home"
data="$work/xdg/qelvor"
mkdir -p "$home" "$work/new" "$work/elsewhere"
# Only what a login gives, nothing of this test's environment.
pilot_env=(env -i HOME="$home" XDG_DATA_HOME="$work/xdg" PATH="$prefix/bin:/usr/bin:/bin"
           TERM=xterm-256color)
[ ! -e "$data" ] || { echo "the data folder is there before the first start" >&2; exit 1; }

tmux -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
  "cd '$work/new' && ${pilot_env[*]} qelvor; echo \"[exit \$?]\"; sleep 600"
to_main_menu
orlando_tampa_log
save_flight_log ORL-TPA "$data"
wait_for_file "$data/ORL-TPA" " 2 ,ORL,fl,TPA,fl, 242 , 72 "
# The companion is found beside the real program.
keys Escape
wait_for "M E N U"
keys 4
wait_for "CALCULATE WEIGHT AND BALANCE"
keys x
wait_for "M E N U"

# The pilot's folder holds the starting files, the database copy and the
# saved log; the directory qelvor was started in stays empty.
[ -z "$(ls -A "$work/new")" ] || { ls -la "$work/new" >&2; exit 1; }
cmp "$repo/data/QELVOR.PRO" "$data/QELVOR.PRO"
cmp "$repo/data/QELVOR.HLP" "$data/QELVOR.HLP"
# Beside the copy, its facts and the record of the shipped files it was made from.
diff <( (cd "$repo/data/waypoints" && ls *.FIL; echo FACTS.TXT; echo SHIPPED) | LC_ALL=C sort) \
     <(cd "$data/WAYPOINTS" && ls | LC_ALL=C sort)
for file in "$repo"/data/waypoints/*.FIL "$repo/data/waypoints/FACTS.TXT"; do
  cmp "$file" "$data/WAYPOINTS/$(basename "$file")"
  cmp "$file" "$data/WAYPOINTS/SHIPPED/$(basename "$file")"
done
diff <(printf '%s\n' ORL-TPA QELVOR.HLP QELVOR.PRO WAYPOINTS) <(ls "$data")

# The export, in another directory, reads the log from the pilot's folder
# and writes its file where it is asked to.
cd "$work/elsewhere"
"${pilot_env[@]}" qelvor-export --fpl -o ORL-TPA.fpl ORL-TPA
grep -q '<identifier>KORL</identifier>' ORL-TPA.fpl
grep -q '<identifier>KTPA</identifier>' ORL-TPA.fpl
"${pilot_env[@]}" qelvor-export ORL-TPA > ORL-TPA.gpx
grep -q '<desc>TAMPA INTL</desc>' ORL-TPA.gpx
# Its own QELVOR.PRO does not make the pilot's folder a plain directory.
(cd "$data" && "${pilot_env[@]}" qelvor-export ORL-TPA) | cmp - ORL-TPA.gpx

# The navigation log draws the boundaries installed beside the database,
# also where the build tree's copy cannot be seen (hidden in a mount
# namespace of its own where this test may make one).
navlog=("${pilot_env[@]}" qelvor-export --navlog -o ORL-TPA.pdf ORL-TPA)
if unshare -m true 2>"$work/discarded"; then
  unshare -m bash -c 'mount -t tmpfs none "$1" && shift && "$@"' _ "$repo/data/map" "${navlog[@]}"
else
  "${navlog[@]}"
fi
pdftotext -layout ORL-TPA.pdf - | grep -q "ORL - TPA"

# Without XDG_DATA_HOME the folder is under HOME; asking for help makes none.
home_env=(env -i HOME="$home" PATH="$prefix/bin:/usr/bin:/bin")
"${home_env[@]}" qelvor-export --help >"$work/discarded"
"${home_env[@]}" qelvor --version >"$work/discarded"
[ ! -e "$home/.local" ] || { echo "asking for help made the data folder" >&2; exit 1; }
if "${home_env[@]}" qelvor-export NO-SUCH 2> err.txt; then exit 1; fi
grep -q "NO-SUCH: not found" err.txt
cmp "$repo/data/QELVOR.PRO" "$home/.local/share/qelvor/QELVOR.PRO"

# A directory with its own configuration, or drives set by the variables,
# is used as it is, and no data folder is made for it.
mkdir -p "$work/own" "$work/home2"
cp "$repo/data/QELVOR.PRO" "$data/ORL-TPA" "$work/own/"
cd "$work/own"
env -i HOME="$work/home2" PATH="$prefix/bin:/usr/bin:/bin" QELVOR_DRIVE_C="$work/own" \
  QELVOR_DRIVE_D="$repo/data/waypoints" qelvor-export -o own.gpx ORL-TPA
grep -q '<desc>ORLANDO EXEC</desc>' own.gpx
if env -i HOME="$work/home2" PATH="$prefix/bin:/usr/bin:/bin" qelvor-export ORL-TPA 2> err.txt; then
  exit 1  # its own QELVOR.PRO names D:, which is not mapped here
fi
[ "$(wc -l < err.txt)" -eq 1 ]
[ ! -e "$work/home2/.local" ] || { echo "a prepared directory made the data folder" >&2; exit 1; }
echo "install end-to-end: ok"
