#!/usr/bin/env bash
# A flight log saved from the disk menu of the real program, its report
# printed, then qelvor-export --navlog: the PDF's text holds every leg with
# the report's figures and the fuel block; its rendered map shows each leg
# and leaves the corner far from the route blank.
source "$(dirname "$0")/lib.sh"
need_program qelvor-export
prepare_workdir
start_program qelvor
to_main_menu

# ORL over the Orlando VORTAC and Vero Beach to Palm Beach.
route_report FL orl "ORLANDO EXEC" vorl "ORLANDO VORTAC" vrb "VERO BEACH RGNL" pbi "PALM BEACH INTL"
keys P
wait_for_file "$work/run/LPT1.PRN" "Totals"
wait_for "<R> for Return Trip"
keys Enter
wait_for "M E N U"
save_flight_log ORL-PBI
in_program_folder
"$bindir/qelvor-export" --navlog --usable 20 -o nav.pdf ORL-PBI
pdftotext -layout nav.pdf nav.txt

# Each leg of the printed report (identifiers, TC, distance, ETE, fuel on
# its first line; MC on its second) is a row of the navlog, with the TO
# waypoint's frequency where it has one.
tr -d '\r' < LPT1.PRN > report.txt
py=/usr/bin/python3; [ -x "$py" ] || py=python3
"$py" - report.txt nav.txt <<'PY'
import re, sys
report, nav = open(sys.argv[1]).read().splitlines(), open(sys.argv[2]).read()
legs = []
for i, line in enumerate(report):
    m = re.search(r"(\S+)\s+TO\s+(\S+)\s+(\d+) TC\s+(\S+)\s*NM\s+(\S+)\s*MIN\s+(\S+) GALS", line)
    if m:
        second = report[i + 1]
        mc = re.search(r"(\d+) MC", second).group(1)
        # The second line: the FROM frequency in columns 10-15, the TO one in 20-25.
        legs.append(m.groups()[:2] + (second[19:25].strip(), m.group(3), mc) + m.groups()[3:])
assert len(legs) == 3, report
for frm, to, freq, tc, mc, dist, ete, fuel in legs:
    cells = [frm, to] + ([freq] if freq else []) + [tc, mc, dist, r"\d+", ete, fuel, r"\d+\.\d"]
    row = r"^\s*" + r"\s+".join(re.escape(c) if not c.startswith("\\") else c for c in cells) + r"\s*$"
    if not re.search(row, nav, re.M):
        sys.exit("no row %s in the navlog:\n%s" % (row, nav))
print("navlog rows: %d legs as the report shows them" % len(legs))
PY
# The fuel block: 120 kt, 8.5 gal/h worked out, 5 minutes of climb is 0.8
# gal, 30 minutes of reserve 4.3, 9.4 + 0.8 + 4.3 = 14.5, 20 aboard.
for line in "Trip fuel \(the log's total, without the climb\) +9.4 GAL" \
            "Fuel flow \(worked out from the log's longest leg\) +8.5 GAL/H" \
            "Climb allowance 5 MIN \(in leg 1's time\) +0.8 GAL" \
            "Reserve 30 MIN, VFR by day \(14 CFR 91.151\) +4.3 GAL" \
            "MINIMUM FUEL AT DEPARTURE +14.5 GAL" \
            "Margin over the minimum +5.5 GAL" \
            "TOTALS \(TIME H.MM\) +133 +1.12 +9.4 +9.8" \
            "ORL - VORL - VRB - PBI" \
            "Verify all data and courses with current aviation publications"; do
  grep -qE -- "$line" nav.txt || { echo "not in the navlog: $line" >&2; cat nav.txt >&2; exit 1; }
done
! grep -q "FUEL BELOW LEGAL RESERVE" nav.txt
"$py" "$repo/tests/export/navlog/check_navlog.py" nav.pdf ORL VORL VRB PBI

# Below the minimum the page still comes, with the warning, and status 0.
"$bindir/qelvor-export" --navlog --usable 14.4 -o low.pdf ORL-PBI
pdftotext -layout low.pdf - | grep -q "FUEL BELOW LEGAL RESERVE"
# A failure is one line on standard error, status 1, no file.
if "$bindir/qelvor-export" --navlog --flow 0 -o none.pdf ORL-PBI 2> err.txt; then exit 1; fi
[ "$(wc -l < err.txt)" -eq 1 ] && grep -q "not a positive number" err.txt && [ ! -e none.pdf ]
echo "navlog end-to-end: ok"
