#pragma once
// What the navigation log page shows, as texts and positions, worked out
// from a saved flight log before anything is drawn: the header, one row
// per leg, the totals, the fuel plan and the points of the map.

#include <string>
#include <vector>

#include "export/navlog/fuel_plan.h"
#include "export/navlog/projection.h"
#include "export/route_export.h"
#include "route/route_tables.h"

namespace qelvor::exporting {

/// The VOR data cycle of the shipped waypoint database.
inline constexpr const char* kVorDataCycle = "2013";

struct NavlogPoint {
  std::string ident;  // as in the log
  GeoPoint position;
  bool vor = false;  // drawn as a hexagon; every other point as a circle
};

/// One row of the table, every cell a text ready to print; the pilot's
/// three columns are always empty.
struct NavlogRow {
  std::string from, to, frequency;
  std::string tc, mc;
  std::string distance, remaining;  // nautical miles: the leg, what is left after it
  std::string ete;                  // minutes as the log holds them
  std::string fuel;                 // gallons for the leg
  std::string fuelLeft;             // gallons aboard after the leg; empty without usable fuel
};

struct Navlog {
  std::string route;         // "ORL - VRB - PBI"
  std::string logName;       // "ORL-PBI"
  std::string madeOn;        // the day the log was saved, "24 DEC 2026"
  std::string trueAirspeed;  // "120"
  std::string groundSpeed;   // "?" or the recalculation's speed
  std::vector<NavlogRow> rows;
  NavlogRow totals;          // from and to empty; the time as hours.minutes
  FuelPlan fuel;
  std::vector<NavlogPoint> points;  // in flying order
};

/// The figures of legs 1 to LegCount(log) for the fuel arithmetic.
LoggedFlight LoggedFlightOf(const RouteTables& log);

/// The page's contents. `log` is the saved log as the disk menu reads it
/// back, `route` the same log with the database's positions; `madeOn` the
/// day it was saved.
Navlog BuildNavlog(const RouteTables& log, const ExportRoute& route, const FuelPlan& fuel,
                   std::string madeOn);

/// A fuel figure as the block shows it: gallons to the tenth ("4.3").
std::string Gallons(double gallons);

}  // namespace qelvor::exporting
