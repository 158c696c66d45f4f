#pragma once
// Waypoint entry: the route asked one waypoint at a time, each looked up in
// its state's file or typed in by hand; the same loop replays a reversed
// route for the return trip.

#include "shell/main_state.h"

namespace qelvor {

/// The entry loop, going on at route.waypointCount. Returns
/// Next::AirspeedScreen when the route is complete (empty identifier, "D",
/// or past waypointLimit) with waypointCount still the number being asked;
/// Next::MainMenuFull for "Q" (and when no flight log was started);
/// Next::LogEntryPrompt for "L"; Next::ResumeWaypointEntry when a manual
/// entry was abandoned. A state file that cannot be read throws Failure.
Next WaypointEntry(MainProgram& program);

/// The entry list, then the loop at the same waypoint number.
Next ResumeWaypointEntry(MainProgram& program);

/// The cleared screen with the hint line on row 25 and, from row 2, one
/// line (and a blank one) per waypoint 1 to waypointCount.
void ShowEntryList(MainProgram& program);

}  // namespace qelvor
