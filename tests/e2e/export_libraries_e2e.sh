#!/usr/bin/env bash
# The text formats of qelvor-export run without the PDF libraries; the
# navigation log is drawn by the companion beside the export, whose output,
# messages and exit status are the command's, and an export without its
# companion says so instead of writing nothing in silence.
source "$(dirname "$0")/lib.sh"
[ -x "$bindir/qelvor-export" ] || { echo "qelvor-export not built (no tinyxml2)"; exit 0; }
prepare_workdir
cd "$work/run"
export QELVOR_DRIVE_C="$work/run" QELVOR_DRIVE_D="$work/waypoints"
printf ' 2 ,ORL,FL,LNA,FL, 145 , 137 , 69 , 9.8 ,,, 150 , 137 , 1.09 , 9.8 , 120 ,\r\n' > ORL-LNA

pdf_library='lib(cairo|pango|pangocairo|harfbuzz|fontconfig|freetype)[^ /]*\.so'
if ldd "$bindir/qelvor-export" | grep -E "$pdf_library"; then
  echo "qelvor-export is linked with the PDF libraries" >&2
  exit 1
fi
# What the loader really opens while a route is written, in each text format.
for format in --gpx --fpl; do
  LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/loader$format" "$bindir/qelvor-export" "$format" -o "route$format" ORL-LNA
  [ -s "route$format" ] || { echo "$format wrote nothing" >&2; exit 1; }
  cat "$work/loader$format".* > "$work/loaded$format"
  grep -q "calling init: .*libc.so" "$work/loaded$format" || { echo "no loader trace for $format" >&2; exit 1; }
  if grep -E "$pdf_library" "$work/loaded$format"; then
    echo "qelvor-export $format loaded a PDF library" >&2
    exit 1
  fi
done
grep -q "<gpx" route--gpx

# The navigation log through the companion: the document, its help on
# standard output, and its usage error with status 2 on standard error.
"$bindir/qelvor-export" --navlog -o nav.pdf ORL-LNA
[ "$(head -c 5 nav.pdf)" = "%PDF-" ] || { echo "--navlog wrote no PDF" >&2; exit 1; }
"$bindir/qelvor-export" --navlog --help > help.txt 2> help.err
grep -q "usage: qelvor-export --navlog" help.txt && [ ! -s help.err ]
set +e
"$bindir/qelvor-export" --navlog > usage.out 2> usage.err
status=$?
set -e
[ "$status" -eq 2 ] || { echo "--navlog alone: status $status, not 2" >&2; exit 1; }
[ ! -s usage.out ] && grep -q "qelvor-export" usage.err

# Without its companion the export names what is missing and fails.
mkdir "$work/alone"
cp "$bindir/qelvor-export" "$work/alone/"
set +e
err=$("$work/alone/qelvor-export" --navlog -o lost.pdf ORL-LNA 2>&1 >"$work/discarded")
status=$?
set -e
[ "$status" -eq 1 ] || { echo "without the companion: status $status, not 1" >&2; exit 1; }
[[ "$err" == *"$work/alone/qelvor-navlog"* ]] || { echo "the error was: $err" >&2; exit 1; }
[ ! -e lost.pdf ]
"$work/alone/qelvor-export" -o alone.gpx ORL-LNA
cmp alone.gpx route--gpx
echo "export libraries end-to-end: ok"
