#pragma once
// What the wind correction works on: the shell of the running program, the
// main program's route and wind tables and its section key, handed in so
// that the wind correction knows no program around it.

#include "route/route_tables.h"
#include "shell/section_key.h"
#include "shell/shell.h"
#include "wind/wind_tables.h"

namespace qelvor {

struct WindSession {
  Shell& shell;
  /// Read for the courses; the heading path and the recalculation write it.
  RouteTables& route;
  WindTables& wind;
  /// Set to SectionKey::WindEntry when the wind entry starts.
  SectionKey& sectionKey;
};

/// Where a wind-correction section passes control; the program maps each
/// step to one of its places.
enum class WindStep {
  MainMenu,         // the main menu in full
  FlightLogReport,  // after a recalculation: the log at the chosen speed
};

}  // namespace qelvor
