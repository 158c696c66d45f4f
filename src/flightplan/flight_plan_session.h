#pragma once
// What the flight-plan sections work on: the shell of the running program,
// the route they read, the record and the defaults screen's values they
// fill, and the section key they set, all handed in by the main program.

#include "flightplan/flight_plan_record.h"
#include "route/route_tables.h"
#include "shell/section_key.h"
#include "shell/shell.h"

namespace qelvor {

struct FlightPlanSession {
  Shell& shell;
  const RouteTables& route;
  FlightPlanRecord& plan;
  FlightPlanDefaults& defaults;
  SectionKey& sectionKey;
};

/// Where a flight-plan section passes control; the program maps each step
/// to one of its places.
enum class FlightPlanStep {
  FlightPlan,          // the flight plan again, at its defaults question
  FlightPlanDefaults,  // the defaults screen again, with the values just typed
  MainMenu,            // the main menu in full
};

}  // namespace qelvor
