#pragma once
// Main-menu item 5 and print-menu item 2: the defaults question, the form
// and its entries, the confirmation, and the report on the screen and on
// the printer.

#include "flightplan/flight_plan_session.h"

namespace qelvor {

/// The flight plan from its defaults question: sets SectionKey::FltPlan,
/// "Y" loads PLAN.DAT (missing: Failure 53; fewer than eight fields:
/// Failure 62), "N" keeps the previous values, "Q" or Esc give
/// FlightPlanStep::MainMenu. Then the form with the route fields refreshed,
/// the 23 entries and the confirmation (see FlightPlanConfirmation).
FlightPlanStep FlightPlanEntry(FlightPlanSession& session);

/// Print-menu item 2: the report on the screen as the record stands, then
/// the confirmation over it. Sets no section key: a printer failure
/// resumes where the print menu's key says.
FlightPlanStep FlightPlanReportScreen(FlightPlanSession& session);

/// "   IS THIS CORRECT Y/N     " at row 23: "Y" or Enter go on, "N" gives
/// FlightPlanStep::FlightPlan. Then the hardcopy offer at row 23: "P"
/// prints the report and gives FlightPlanStep::MainMenu, as do Enter and
/// Esc. Other keys beep. A printer failure throws the printer's Failure
/// (24, 25, 27, 68).
FlightPlanStep FlightPlanConfirmation(FlightPlanSession& session);

/// The printed copy: the screen cleared, the printer heading with the
/// flight-plan title, the 21 lines, no form feed.
void PrintFlightPlanReport(FlightPlanSession& session);

}  // namespace qelvor
