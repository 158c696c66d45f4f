#!/usr/bin/env bash
# The package's control fields tell what it holds: every tool and report a
# pilot installs it for, and a reader for the manual pages as a suggestion.
# Read from the packaging configuration of the build, which the package
# step turns into the control file, so that this runs beside that step.
source "$(dirname "$0")/lib.sh"
field() {  # field VARIABLE: its value in the build's packaging configuration
  printf 'include("%s")\nmessage("${%s}")\n' "$bindir/CPackConfig.cmake" "$1" > "$work/field.cmake"
  cmake -P "$work/field.cmake" 2>&1
}
description=$(field CPACK_PACKAGE_DESCRIPTION | tr -s ' \n' '  ')
for named in qelvor-export qelvor-print "navigation log" "ICAO flight-plan message" mostra10 qelsetup; do
  [[ "$description" == *"$named"* ]] || { echo "the description does not name $named: $description" >&2; exit 1; }
done
suggests=$(field CPACK_DEBIAN_PACKAGE_SUGGESTS)
[ "$suggests" = man-db ] || { echo "Suggests: $suggests" >&2; exit 1; }
