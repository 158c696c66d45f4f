#!/usr/bin/env bash
# The flight log printed by the real program through qelvor-print -d: the
# program names the job, so the PDF's file name and title say FLIGHT-LOG.
source "$(dirname "$0")/lib.sh"
[ -x "$bindir/qelvor-print" ] || { echo "qelvor-print not built (no cairo)"; exit 0; }
prepare_workdir
printer="|$bindir/qelvor-print -d $work/pdf"
start_program qelvor
to_main_menu
orlando_tampa_report
keys p
# The PDF appears only whole, under its final name.
for ((i = 0; i < 200; i++)); do
  [ -n "$(compgen -G "$work/pdf/QELVOR-*.pdf")" ] && break
  sleep 0.05
done
[ -n "$(compgen -G "$work/pdf/QELVOR-*.pdf")" ] || { echo "no PDF of the flight log" >&2; exit 1; }
keys Enter
wait_for "M E N U"
exit_qelvor
files=$(cd "$work/pdf" && ls)
[[ "$files" =~ ^QELVOR-[0-9]{8}-[0-9]{6}-FLIGHT-LOG\.pdf$ ]] || {
  echo "the flight log's PDF is named: $files" >&2; exit 1; }
pdfinfo "$work/pdf/$files" | grep -Eq "^Title: +Qelvor FLIGHT LOG$" || {
  pdfinfo "$work/pdf/$files" >&2; exit 1; }
echo "printed report's name end-to-end: ok"
