#!/usr/bin/env bash
# Six printed reports sent by the real programs through qelvor-print: the
# flight log, the wind table, the cost analysis, the flight plan, a waypoint
# listing of 120 records and a weight-and-balance report. Each job's PDF
# reads back (pdftotext, pdfinfo) as the job's lines on 66-line pages.
source "$(dirname "$0")/lib.sh"
check="python3 $repo/tests/print/check_print.py"
prepare_workdir
# 120 records of New Jersey: the listing fills more than one page.
head -n 120 "$repo/data/waypoints/NJ.FIL" > "$work/waypoints/NJ.FIL"
mkdir -p "$work/jobs"
# Every job kept as sent and made into a PDF in a directory of its own.
cat > "$work/print-job.sh" <<SCRIPT
#!/bin/sh
n=\$((\$(ls "$work/jobs" | wc -l) + 1))
mkdir -p "$work/pdf-\$n"
tee "$work/jobs/\$n.prn" | "$bindir/qelvor-print" -d "$work/pdf-\$n"
SCRIPT
printer="|sh $work/print-job.sh"

# wait_for_pdf N: until job N's PDF is complete (it appears only whole).
pdf_made() { [ -n "$(compgen -G "$work/pdf-$1/QELVOR-*.pdf")" ]; }
wait_for_pdf() {
  until_true "$limit" pdf_made "$1" && return 0
  echo "no PDF for print job $1" >&2
  return 1
}

start_program qelvor
to_main_menu

# 1: the flight log.
orlando_tampa_report
keys p
wait_for_pdf 1
keys Enter
wait_for "M E N U"

# 2: the wind table.
orlando_tampa_winds
keys p
wait_for_pdf 2
wait_for "Press <ENTER> for MAIN MENU or <P> for HARDCOPY"
keys Enter
wait_for "M E N U"

# 3: the cost analysis.
owner_cost_analysis
keys p
wait_for_pdf 3
wait_for "Press <ENTER> for Main Menu or <P> for HARDCOPY  ║"
keys Enter
wait_for "M E N U"

# 4: the flight plan of the route, from the print menu.
keys 8
wait_for "P R I N T  M E N U"
keys 2
wait_for "IS THIS CORRECT Y/N"
keys y
wait_for "[ Press <ENTER> for Main Menu or <P> for hardcopy ]"
keys p
wait_for_pdf 4
wait_for "M E N U"

# 5: the waypoint listing.
keys 7
wait_for "D I S K  O P E R A T I O N S"
keys 1
wait_for "STATE or <Q>uit"
keys nj Enter
wait_for "Print listing to <S>creen or <P>rinter"
keys p
wait_for_pdf 5
wait_for "Press <ENTER> for Log Entry or <ESC> for Main Menu"
keys Escape
wait_for "M E N U"

# 6: weight and balance, in the companion program.
keys 4
wait_for "[5]  E<x>it to main menu <ESC>"
keys e
wait_for "Make all weight entries in pounds"
skyhawk_entries
keys y
wait_for "<S>ave this information to disk"
keys s
wait_for "Select the Record Number where the aircraft should be added"
keys 1 Enter
wait_for "Saved to the file 'AC.DAT'"
keys Space
wait_for "WEIGHT AND BALANCE FOR AIRCRAFT - N172SP"
keys p
wait_for_pdf 6
wait_for "Press <ENTER> for Main Menu, <P> for Hardcopy"
keys Enter
wait_for "CALCULATE WEIGHT AND BALANCE"
keys Escape
wait_for "M E N U"
exit_qelvor
expect_row 1 ""

# What each job is: its own texts in its own PDF.
for spec in "1:FLIGHT LOG" "2:WIND CORRECTION/GROUND SPEED" "3:COST ANALYSIS" \
  "4:FLIGHT PLAN" "5:WAYPOINTS FOR NJ" "6:WEIGHT AND BALANCE FOR AIRCRAFT - N172SP"; do
  n=${spec%%:*}
  grep -qaF -- "${spec#*:}" "$work/jobs/$n.prn" || { echo "job $n is not ${spec#*:}" >&2; exit 1; }
  $check "$work/jobs/$n.prn" "$work"/pdf-"$n"/QELVOR-*.pdf letter
done
# The listing of 120 records takes more than two pages of 66 lines.
pdfinfo "$work"/pdf-5/QELVOR-*.pdf | grep -Eq "^Pages: +[3-9]" || {
  pdfinfo "$work"/pdf-5/QELVOR-*.pdf >&2; exit 1; }
# The same job on A4.
"$bindir/qelvor-print" --paper a4 -o "$work/a4.pdf" < "$work/jobs/1.prn"
$check "$work/jobs/1.prn" "$work/a4.pdf" a4
echo "printing to PDF end-to-end: ok"
