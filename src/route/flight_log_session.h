#pragma once
// What the flight-log sections work on: the shell of the running program
// and the main program's route data, handed in so that the route knows no
// program around it.

#include <string>

#include "route/route_tables.h"
#include "shell/shell.h"

namespace qelvor {

struct FlightLogSession {
  Shell& shell;
  RouteTables& route;
  /// Prefix of the waypoint database files (drive, directory, "\").
  const std::string& dataPath;
  /// The state whose file the listing copy TEMP.FIL was made of; emptied
  /// when that file changes.
  std::string& listingCopyOf;
};

/// Where a flight-log section passes control; the program maps each step
/// to one of its places.
enum class FlightLogStep {
  WaypointEntry,        // the entry loop, going on at waypointCount
  ResumeWaypointEntry,  // the entry list first, then the loop
  ListDatabase,         // "L": the database listing, then back to the entry
  AirspeedScreen,
  FlightLogReport,
  MainMenu,  // the main menu in full
};

}  // namespace qelvor
