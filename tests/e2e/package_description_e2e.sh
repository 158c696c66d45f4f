#!/usr/bin/env bash
# The package's control fields tell what it holds: every tool and report a
# pilot installs it for, and a reader for the manual pages as a suggestion.
source "$(dirname "$0")/lib.sh"
(cd "$work" && cpack -G DEB -B "$work/pkg" --config "$bindir/CPackConfig.cmake" > "$work/cpack.log") ||
  { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/pkg/qelvor_*.deb)
description=$(dpkg-deb -f "$deb" Description | tr -s ' \n' '  ')
for named in qelvor-export qelvor-print "navigation log" "ICAO flight-plan message" mostra10 qelsetup; do
  [[ "$description" == *"$named"* ]] || { echo "the description does not name $named" >&2; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Suggests)" = man-db ] || { dpkg-deb -f "$deb" Suggests >&2; exit 1; }
