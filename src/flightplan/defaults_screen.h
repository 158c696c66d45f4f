#pragma once
// Disk-menu item 5: the screen on which the pilot types the standing
// details that PLAN.DAT keeps for the flight-plan form.

#include "flightplan/flight_plan_session.h"

namespace qelvor {

/// The defaults window with the ten values typed on it earlier in this run
/// (never read from PLAN.DAT), the ten entries, and the question: "Y"
/// saves PLAN.DAT, "N" shows the screen again with the values just typed
/// (FlightPlanStep::FlightPlanDefaults), "Q" or Esc leave without saving.
/// Saving or leaving gives FlightPlanStep::MainMenu. Sets no section key of
/// its own: a failing save (61, 70, ...) resumes where the disk menu's key
/// says, the old PLAN.DAT unharmed.
FlightPlanStep FlightPlanDefaultsScreen(FlightPlanSession& session);

}  // namespace qelvor
