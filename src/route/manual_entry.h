#pragma once
// The manual-entry form for a waypoint the database does not hold: name,
// position, variation and frequency typed in, confirmed, optionally saved
// to the state's file.

#include "route/flight_log_session.h"

namespace qelvor {

/// Runs the form for waypoint n (1-10) and, when confirmed, fills its
/// position and variation from the typed texts and shows the entry list;
/// returns true. Returns false when the user abandons ("Q" as the name, or
/// "A"), leaving the texts typed so far as the next form's defaults.
/// A failure of the append throws Failure (61 disk full, 70 read-only).
bool EnterWaypointByHand(FlightLogSession& session, int n);

}  // namespace qelvor
