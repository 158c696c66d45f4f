#!/usr/bin/env bash
# qelvor-data stopped by each signal while it renews the database, and two
# imports at once: the folder is of one cycle afterwards (the next run
# finishes or undoes what was cut short), the pilot's waypoint is there
# once and counted as the only one kept. Every failure is one line: a
# folder with only a copy of QELVOR.PRO, a damaged copy at an installed
# start, which the printer tool never reads.
source "$(dirname "$0")/lib.sh"
[ -x "$bindir/qelvor-data" ] || { echo "qelvor-data not built"; exit 0; }
prepare_workdir
py=/usr/bin/python3; [ -x "$py" ] || py=python3
for cycle in 2026/10/01 2026/10/29; do
  "$py" - "$work/${cycle//\//-}.zip" "$cycle" <<'PY'
import io, sys, zipfile
d = '"%s"' % sys.argv[2]
vor = "113.9" if sys.argv[2].endswith("01") else "114.0"
apt = ['"EFF_DATE","SITE_TYPE_CODE","STATE_CODE","ARPT_ID","CITY","COUNTRY_CODE","ARPT_NAME",'
       '"ARPT_STATUS","LAT_DECIMAL","LONG_DECIMAL","ELEV","ICAO_ID","FACILITY_USE_CODE",'
       '"TWR_TYPE_CODE","COUNTY_ASSOC_STATE"']
for i in range(6000):
    apt.append(d + ',"A","FL","%s","SOMEWHERE","US","GENERATED FIELD %d","O",%.4f,%.4f,50,"","PR","NON-ATCT","FL"'
               % ("ZYXW"[i // 1500] + "%03d" % (i % 1000) + "ABCDEFG"[i % 1500 // 1000], i,
                  27 + i % 300 * 0.01, -81.5 - i % 90 * 0.01))
nav = ['"EFF_DATE","NAV_ID","NAV_TYPE","STATE_CODE","COUNTRY_CODE","NAV_STATUS","NAME","LAT_DECIMAL","LONG_DECIMAL","ELEV","FREQ"',
       d + ',"ORL","VORTAC","FL","US","OPERATIONAL IFR","ORLANDO",28.54272266,-81.33501477,101.6,' + vor]
frq = ['"EFF_DATE","SERVICED_FACILITY","FREQ","FREQ_USE"']
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    for name, rows in (("APT_BASE.csv", apt), ("NAV_BASE.csv", nav), ("FRQ.csv", frq)):
        z.writestr(name, "\r\n".join(rows) + "\r\n")
PY
done
a="$work/2026-10-01.zip" b="$work/2026-10-29.zip"
cd "$work/run"
export QELVOR_DRIVE_C="$work/run" QELVOR_DRIVE_D="$work/waypoints"
data() { "$bindir/qelvor-data" "$@"; }

# The folder of each cycle, the pilot's strip in it.
data --nasr "$a" --force > out.txt 2> err.txt || { cat err.txt >&2; exit 1; }
printf 'QQX,MY STRIP,28,1.00,81,2.00,6,\r\n' >> "$work/waypoints/FL.FIL"
cp -a "$work/waypoints" "$work/cycle-a"
data --nasr "$b" > out.txt 2> err.txt || { cat err.txt >&2; exit 1; }
cp -a "$work/waypoints" "$work/cycle-b"

# of_one_cycle: every file is that of one cycle's folder, the whole
# folder the same one.
of_one_cycle() {
  local cycle
  for cycle in a b; do
    if diff -r --exclude=.qelvor-lock "$work/cycle-$cycle" "$work/waypoints" > diff.txt; then
      return 0
    fi
  done
  echo "the folder is of no one cycle:" >&2; cat diff.txt >&2
  return 1
}
staging_or_ended() { [ -d "$work/waypoints/.qelvor-staging" ] || ! running "$1"; }

for signal in INT TERM HUP KILL; do
  for direction in "$a --force" "$b"; do
    rm -rf "$work/waypoints"
    if [ "$direction" = "$b" ]; then cp -a "$work/cycle-a" "$work/waypoints"
    else cp -a "$work/cycle-b" "$work/waypoints"; fi
    data --nasr $direction > out.txt 2> err.txt &
    pid=$!
    # While it writes the new database, or at once if it was quicker.
    until_true "$limit" staging_or_ended "$pid"
    kill -s "$signal" "$pid" 2> kill.txt || true  # it may have ended already
    wait "$pid" || true
    # The next run finishes or undoes it first, and names one cycle.
    data --status > status.txt 2> err.txt || { cat err.txt >&2; exit 1; }
    [ ! -e "$work/waypoints/.qelvor-staging" ] || { echo "SIG$signal: staging left" >&2; exit 1; }
    of_one_cycle || { echo "after SIG$signal, importing $direction" >&2; exit 1; }
    grep -q "NASR cycle 2026-10-\(01\|29\)" status.txt || { cat status.txt >&2; exit 1; }
    # The records of the cycle cut short are never kept as the pilot's.
    data --nasr $direction > out.txt 2> err.txt || { cat err.txt >&2; exit 1; }
    grep -q "The pilot's waypoints kept: 1$\|is already in place" out.txt \
      || { echo "after SIG$signal:" >&2; cat out.txt >&2; exit 1; }
    [ "$(grep -c '^QQX,MY STRIP' "$work/waypoints/FL.FIL")" = 1 ]
  done
done

# Two imports at once, of different cycles: one after the other, and the
# folder is of one of them.
rm -rf "$work/waypoints"; cp -a "$work/cycle-a" "$work/waypoints"
data --nasr "$b" > out1.txt 2> err1.txt & one=$!
data --nasr "$a" --force > out2.txt 2> err2.txt & two=$!
wait "$one" || { cat err1.txt >&2; exit 1; }
wait "$two" || { cat err2.txt >&2; exit 1; }
of_one_cycle
[ "$(grep -c '^QQX,MY STRIP' "$work/waypoints/FL.FIL")" = 1 ]

# A folder with only a copy of QELVOR.PRO: one line, status 1 (broke:
# an uncaught exception, status 134).
mkdir "$work/bare"
cp "$repo/data/QELVOR.PRO" "$work/bare/"
status=0
(cd "$work/bare" && env -u QELVOR_DRIVE_C -u QELVOR_DRIVE_D "$bindir/qelvor-data" --status) \
  > out.txt 2> err.txt || status=$?
[ "$status" = 1 ] && [ "$(wc -l < err.txt)" = 1 ] && grep -q "^qelvor-data: the data path D:" err.txt \
  || { echo "bare folder: status $status"; cat err.txt; exit 1; } >&2

# Installed, with a damaged copy and a renewal due: the printer tool, which
# needs no database, works; qelvor-data names the file in one line.
prefix="$work/prefix"
cmake --install "$bindir" --prefix "$prefix" > install.log
pilot="$work/xdg/qelvor"
mkdir -p "$work/home"
installed() { env -i HOME="$work/home" XDG_DATA_HOME="$work/xdg" PATH="$prefix/bin:/usr/bin:/bin" "$@"; }
(cd "$work/home" && installed qelvor-data --status) > out.txt 2> err.txt || { cat err.txt >&2; exit 1; }
printf 'QQX,MY STRIP,28,1.00,81,2.00,6,\r\n' >> "$pilot/WAYPOINTS/FL.FIL"
"$py" -c 'import sys; sys.stdout.buffer.write(bytes(5000))' >> "$pilot/WAYPOINTS/FL.FIL"
printf 'CYCLE\t2026-01-01\r\n' > "$pilot/WAYPOINTS/SHIPPED/FACTS.TXT"
printf 'CYCLE\t2026-01-01\r\n' > "$pilot/WAYPOINTS/FACTS.TXT"
printf 'A PRINTED LINE\r\n\f' > "$work/job.prn"
(cd "$work/home" && installed qelvor-print -o "$work/job.pdf" "$work/job.prn") 2> err.txt \
  || { echo "qelvor-print read the database:" >&2; cat err.txt >&2; exit 1; }
[ -s "$work/job.pdf" ]
status=0
(cd "$work/home" && installed qelvor-data --status) > out.txt 2> err.txt || status=$?
[ "$status" = 1 ] && [ "$(wc -l < err.txt)" = 1 ] \
  && grep -q "FL.FIL is damaged at line [0-9]* and may hold the pilot's waypoints" err.txt \
  || { echo "installed, damaged copy: status $status"; cat err.txt; exit 1; } >&2
echo "data renewal end-to-end: ok"
