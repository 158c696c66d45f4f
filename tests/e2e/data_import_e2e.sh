#!/usr/bin/env bash
# qelvor-data --nasr with a NASR subscription zip (a zip holding the CSV
# zip) made here: the pilot's saved waypoint carried over, the new VOR
# frequency in the state file, the cycle shown; a disk that fills halfway
# leaves the database as it was, and the next run completes it.
source "$(dirname "$0")/lib.sh"
[ -x "$bindir/qelvor-data" ] || { echo "qelvor-data not built"; exit 0; }
prepare_workdir
py=/usr/bin/python3; [ -x "$py" ] || py=python3
"$py" - "$work/download.zip" <<'PY'
import io, sys, zipfile
d = '"2026/10/01"'
apt = ['"EFF_DATE","SITE_TYPE_CODE","STATE_CODE","ARPT_ID","CITY","COUNTRY_CODE","ARPT_NAME",'
       '"ARPT_STATUS","LAT_DECIMAL","LONG_DECIMAL","ELEV","ICAO_ID","FACILITY_USE_CODE",'
       '"TWR_TYPE_CODE","COUNTY_ASSOC_STATE"',
       d + ',"A","FL","ORL","ORLANDO","US","ORLANDO EXEC","O",28.5454625,-81.33293055,112.8,"KORL","PU","ATCT","FL"']
# Enough fields that the state file takes a while to write.
for i in range(3000):
    apt.append(d + ',"A","FL","%s","SOMEWHERE","US","GENERATED FIELD %d","O",%.4f,%.4f,50,"","PR","NON-ATCT","FL"'
               % ("ZYX"[i // 1000] + "%03d" % (i % 1000), i, 27 + i % 300 * 0.01, -81.5 - i % 90 * 0.01))
nav = ['"EFF_DATE","NAV_ID","NAV_TYPE","STATE_CODE","COUNTRY_CODE","NAV_STATUS","NAME","LAT_DECIMAL","LONG_DECIMAL","ELEV","FREQ"',
       d + ',"ORL","VORTAC","FL","US","OPERATIONAL IFR","ORLANDO",28.54272266,-81.33501477,101.6,113.9']
frq = ['"EFF_DATE","SERVICED_FACILITY","FREQ","FREQ_USE"', d + ',"ORL",118.7,"LCL/P"']
csv = io.BytesIO()
with zipfile.ZipFile(csv, "w", zipfile.ZIP_DEFLATED) as z:
    for name, rows in (("APT_BASE.csv", apt), ("NAV_BASE.csv", nav), ("FRQ.csv", frq)):
        z.writestr(name, "\r\n".join(rows) + "\r\n")
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr("CSV_Data/01_Oct_2026_CSV.zip", csv.getvalue())
PY
cd "$work/run"
export QELVOR_DRIVE_C="$work/run" QELVOR_DRIVE_D="$work/waypoints"
printf 'QQX,MY STRIP,28,1.00,81,2.00,6,\r\n' >> "$work/waypoints/FL.FIL"
cp -r "$work/waypoints" "$work/before"

# A download of one state against a database of them all: refused, with
# what is missing, and --force then takes it.
if "$bindir/qelvor-data" --nasr "$work/download.zip" > out.txt 2> err.txt; then
  echo "a download of one state replaced the whole database" >&2; exit 1
fi
grep -q "^qelvor-data: the download holds much less than the database in place: AK missing (" err.txt \
  && grep -q "(--force takes it anyway)$" err.txt || { cat err.txt >&2; exit 1; }

# A disk that fills halfway: one line, status 1, every file as it was.
if prlimit --fsize=100000 -- "$bindir/qelvor-data" --nasr "$work/download.zip" --force > out.txt 2> err.txt; then
  echo "a full disk was reported as success" >&2; exit 1
fi
grep -q "^qelvor-data: .*File too large" err.txt || { cat err.txt >&2; exit 1; }
diff -r "$work/before" "$work/waypoints" --exclude=SHIPPED --exclude=.qelvor-lock \
  || { echo "a failed import changed a state file" >&2; exit 1; }

"$bindir/qelvor-data" --nasr "$work/download.zip" --force > out.txt 2> err.txt || { cat err.txt >&2; exit 1; }
grep -q "APT_BASE.csv: 3001 rows" err.txt || { cat err.txt >&2; exit 1; }
for line in "NASR cycle 2026-10-01" "FL VORL ORLANDO VORTAC 112.2 -> 113.9" \
            "The pilot's waypoints kept: 1" "  FL QQX MY STRIP"; do
  grep -qF -- "$line" out.txt || { echo "not in the output: $line" >&2; cat out.txt >&2; exit 1; }
done
grep -q "^VORL,ORLANDO VORTAC,28,32.56,81,20.10,[0-9]*,113.9"$'\r'"$" "$work/waypoints/FL.FIL"
[ "$(tail -n 1 "$work/waypoints/FL.FIL")" = $'QQX,MY STRIP,28,1.00,81,2.00,6,\r' ]
[ ! -e "$work/waypoints/GA.FIL" ]  # the download has no Georgia, and nothing of the pilot's was there
"$bindir/qelvor-data" --status | grep -q "NASR cycle 2026-10-01"
# The same download again changes nothing; an older one is refused.
cp "$work/waypoints/FL.FIL" fl.before
"$bindir/qelvor-data" --nasr "$work/download.zip" > out.txt 2> err.txt
grep -q "^NASR cycle 2026-10-01 is already in place in .*: nothing changed$" out.txt \
  || { cat out.txt err.txt >&2; exit 1; }
cmp fl.before "$work/waypoints/FL.FIL"
echo "data import end-to-end: ok"
