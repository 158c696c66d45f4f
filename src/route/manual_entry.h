#pragma once
// The manual-entry form for a waypoint the database does not hold: name,
// position, variation and frequency typed in, confirmed, optionally saved
// to the state's file.

#include "route/flight_log_session.h"

namespace qelvor {

/// Runs the form for waypoint n (1-10) and, when confirmed, fills its
/// position and variation from the typed texts and shows the entry list;
/// returns true. Each answer stays in its row (at most to column 80); one
/// with a comma is asked again in place ("Redo from start" on row 22). A
/// position text is refused there with its reason and asked again unless
/// it is a plain number on the globe: degrees of latitude at most 90, of
/// longitude at most 180, minutes below 60.
/// Returns false when the user abandons ("Q" as the name, or "A"), every
/// field then holding again the value the form opened with.
/// A failure of the append throws Failure (61 disk full, 70 read-only).
bool EnterWaypointByHand(FlightLogSession& session, int n);

}  // namespace qelvor
