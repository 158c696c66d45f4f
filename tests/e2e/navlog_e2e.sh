#!/usr/bin/env bash
# A flight log saved from the disk menu of the real program, its report
# printed, then qelvor-export --navlog: the PDF's text holds every leg with
# the report's figures and the fuel block; its rendered map shows each leg
# and leaves the corner far from the route blank; the airspace list follows.
source "$(dirname "$0")/lib.sh"
need_program qelvor-export
prepare_workdir
start_program qelvor
to_main_menu

# ORL over the Orlando VORTAC and Vero Beach to Palm Beach County Park.
route_report FL orl "ORLANDO EXEC" vorl "ORLANDO VORTAC" vrb "VERO BEACH RGNL" lna "PALM BEACH COUNTY PARK"
keys P
wait_for_file "$work/run/LPT1.PRN" "Totals"
wait_for "<R> for Return Trip"
keys Enter
wait_for "M E N U"
save_flight_log ORL-LNA
in_program_folder
"$bindir/qelvor-export" --navlog --usable 20 -o nav.pdf ORL-LNA
pdftotext -layout nav.pdf nav.txt

# Each leg of the printed report (identifiers, TC, distance, ETE, fuel on
# its first line; MC on its second) is a row of the navlog, with the TO
# waypoint's frequency where it has one: a VOR by its charted identifier
# (its kind on the row's second line), courses in three digits, and leg 1's
# time without the 5 minutes of climb, which have a row of their own.
tr -d '\r' < LPT1.PRN > report.txt
py=/usr/bin/python3; [ -x "$py" ] || py=python3
"$py" - report.txt nav.txt "$work/waypoints/FACTS.TXT" <<'PY'
import re, sys
report, nav = open(sys.argv[1]).read().splitlines(), open(sys.argv[2]).read()
# An airport's frequency is the facts file's: the tower's first (else the
# CTAF) on the row, the ATIS under it.
facts = {}
for line in open(sys.argv[3], newline="").read().split("\r\n")[2:]:
    f = line.split("\t")
    if len(f) in (15, 21) and f[2] == "FL":  # an airport's line, not a runway's
        facts[f[0]] = ((f[12] if f[6] == "Y" and f[12] else f[10]).split(" ")[0], f[14].split(" ")[0])
legs = []
for i, line in enumerate(report):
    m = re.search(r"(\S+)\s+TO\s+(\S+)\s+(\d+) TC\s+(\S+)\s*NM\s+(\S+)\s*MIN\s+(\S+) GALS", line)
    if m:
        second = report[i + 1]
        mc = re.search(r"(\d+) MC", second).group(1)
        # The second line: the FROM frequency in columns 10-15, the TO one in 20-25.
        legs.append(m.groups()[:2] + (second[19:25].strip(), m.group(3), mc) + m.groups()[3:])
assert len(legs) == 3, report
charted = lambda ident: ident[1:] if len(ident) == 4 and ident.startswith("V") else ident
# The climb's row gives the departure's own frequency.
if not re.search(r"^\s*ORL\s+CLIMB\s+" + re.escape(facts["ORL"][0]) + r"\s+5\s+0\.8\s+19\.2\s*$", nav, re.M):
    sys.exit("no climb row in the navlog:\n" + nav)
for n, (frm, to, freq, tc, mc, dist, ete, fuel) in enumerate(legs):
    ete = "%g" % (float(ete) - (5 if n == 0 else 0))
    atis = ""
    if not freq and to in facts:
        freq, atis = facts[to]
    cells = [charted(frm), charted(to)] + ([freq] if freq else []) + \
            [tc.zfill(3), mc.zfill(3), dist, r"\d+", ete, fuel, r"\d+\.\d"]
    row = r"^\s*" + r"\s+".join(re.escape(c) if not c.startswith("\\") else c for c in cells) + r"\s*$"
    found = re.search(row, nav, re.M)
    if not found:
        sys.exit("no row %s in the navlog:\n%s" % (row, nav))
    if atis and not re.match(r"\s*(\S+\s+)?" + re.escape(atis) + r"\s*$", nav[found.end() + 1:].split("\n")[0]):
        sys.exit("no ATIS %s under the row of %s:\n%s" % (atis, to, nav))
print("navlog rows: %d legs as the report shows them" % len(legs))
PY
# The fuel block: 120 kt, 8.5 gal/h worked out, 5 minutes of climb is 0.8
# gal, 30 minutes of reserve 4.3, 9.8 + 0.8 + 4.3 = 14.9, 20 aboard.
for line in "Trip fuel \(the legs, without the climb\) +9.8 GAL" \
            "Fuel flow \(worked out from the whole log\) +8.5 GAL/H" \
            "Climb allowance 5 MIN \(its own line in the table\) +0.8 GAL" \
            "Reserve 30 MIN, VFR by day \(14 CFR 91.151\) +4.3 GAL" \
            "MINIMUM FUEL AT DEPARTURE +14.9 GAL" \
            "Margin over the minimum +5.1 GAL" \
            "TOTALS +138 +1:14 +10.6 +9.4" \
            "ORL - ORL VORTAC - VRB - LNA" \
            "TAS 120 KT +no wind" \
            "Verify all data and courses with current aviation publications"; do
  grep -qE -- "$line" nav.txt || { echo "not in the navlog: $line" >&2; cat nav.txt >&2; exit 1; }
done
! grep -q "FUEL BELOW LEGAL RESERVE" nav.txt
"$py" "$repo/tests/export/navlog/check_navlog.py" nav.pdf ORL "ORL VORTAC" VRB LNA
# After the map, the airspace each leg enters, from the shipped NASR cycle.
for line in "Airspace: NASR cycle 2026-04-16. Temporary flight restrictions are not included: check NOTAMs." \
            "LEG 1 +ORL - ORL VORTAC" "ORLANDO CLASS B: ATC clearance required" \
            "LEG 3 +VRB - LNA" "WEST PALM BEACH CLASS C: two-way radio contact before entering"; do
  grep -qE -- "$line" nav.txt || { echo "not in the airspace list: $line" >&2; cat nav.txt >&2; exit 1; }
done

# In a wind of 270/20 at 5,500 ft: each leg's row holds the altitude, the
# wind, TC, MC, the heading and ground speed of the wind triangle worked
# here on its own (the variation the log's MC holds), and the time and fuel
# at the unrounded ground speed.
"$bindir/qelvor-export" --navlog --wind 270/20 --altitude 5500 --usable 20 -o wind.pdf ORL-LNA
pdftotext -layout wind.pdf wind.txt
"$py" - report.txt wind.txt <<'PY'
import math, re, sys
report, nav = open(sys.argv[1]).read().splitlines(), open(sys.argv[2]).read()
def halves_up(x):
    return math.floor(x + 0.5)
rows = 0
for i, line in enumerate(report):
    m = re.search(r"(\S+)\s+TO\s+(\S+)\s+(\d+) TC\s+(\S+)\s*NM", line)
    if not m:
        continue
    tc, dist = int(m.group(3)), float(m.group(4))
    mc = int(re.search(r"(\d+) MC", report[i + 1]).group(1))
    var = (mc - tc + 180) % 360 - 180
    w = math.radians(360 - tc + 270)
    s = 20 * math.sin(w) / 120
    wca = math.asin(s)
    th = halves_up(tc + math.degrees(wca))
    mh = halves_up(th + var) % 360 or 360
    th = th % 360 or 360
    # The column shows GS whole; time and fuel come from the unrounded one.
    exact = 120 * math.cos(wca) - 20 * math.cos(w)
    gs = halves_up(exact)
    ete = halves_up(dist / exact * 60)
    fuel = "%.1f" % (math.floor(dist / exact * 8.5 * 10 + 0.5) / 10)
    cells = ["5500", "270/20", "%03d" % tc, "%03d" % mc, "%03d" % th, "%03d" % mh, "%g" % dist,
             r"\d+", str(gs), str(ete), re.escape(fuel)]
    row = r"\s+".join(cells) + r"\s+\d+\.\d\s*$"
    if not re.search(row, nav, re.M):
        sys.exit("no row %s in the navlog in the wind:\n%s" % (row, nav))
    rows += 1
assert rows == 3, nav
for wanted in ("Wind at 5500 FT: 270/20 given for every leg",
               "Times and fuel at each leg's ground speed in the wind"):
    if wanted not in nav:
        sys.exit("not in the navlog in the wind: " + wanted + "\n" + nav)
print("navlog in the wind: %d legs with the wind triangle's figures" % rows)
PY

# Below the minimum the page still comes, with the warning, and status 0.
"$bindir/qelvor-export" --navlog --usable 14.4 -o low.pdf ORL-LNA
pdftotext -layout low.pdf low.txt
grep -q "FUEL BELOW LEGAL RESERVE" low.txt
# The README's evening flight: the ends' reports and forecasts, and the
# arrival after civil twilight holds the given 30 minutes to the night's 45.
cp "$repo/tests/fixtures/metar/ORL-LNA.TXT" METAR.TXT
cp "$repo/tests/fixtures/taf/ORL-LNA.TXT" TAF.TXT
"$bindir/qelvor-export" --navlog --usable 30 --reserve 30 --time 2215 --date 270105 --metar METAR.TXT \
  --taf TAF.TXT --crosswind 10 --alternate VRB -o evening.pdf ORL-LNA
pdftotext -layout evening.pdf evening.txt
for wanted in "DEPARTURE ORL (KORL)" "DESTINATION LNA (KLNA)" "ETA 5 JAN 2329Z" \
              "night arrival 2329Z, after civil twilight ends 2306Z" \
              "below the 14 CFR 91.151 minimum (45 MIN)" "NIGHT at 2329Z (14 CFR 1.1)" \
              "KLNA 052153Z 31008KT 7SM -RA BKN025 OVC040" "PROB30 0523/0603 2SM TSRA BKN008CB   (IFR)"; do
  grep -qF "$wanted" evening.txt || { echo "not in the evening navlog: $wanted"; cat evening.txt; exit 1; }
done
# A failure is one line on standard error, status 1, no file.
if "$bindir/qelvor-export" --navlog --flow 0 -o none.pdf ORL-LNA 2> err.txt; then exit 1; fi
[ "$(wc -l < err.txt)" -eq 1 ] && grep -q "not a positive number" err.txt && [ ! -e none.pdf ]
# A log whose tenths cannot give the flow asks for it.
printf ' 2 ,ORL,FL,VORL,FL, 214 , 2 , 6 , .1 ,,112.2, 221 , 2 , .06 , .1 , 120 ,?\r\n' > HOP
if "$bindir/qelvor-export" --navlog -o none.pdf HOP 2> err.txt; then exit 1; fi
grep -q "give the fuel flow with --flow" err.txt && [ ! -e none.pdf ]
echo "navlog end-to-end: ok"
