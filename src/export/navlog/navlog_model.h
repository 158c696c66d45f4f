#pragma once
// What the navigation log page shows, as texts and positions, worked out
// from a saved flight log before anything is drawn: the header, one row
// per leg (with the wind's headings and ground speed when there is a
// wind), the climb, the totals, the fuel plan and the points of the map.
// A cell of two lines holds them separated by "\n".

#include <optional>
#include <string>
#include <vector>

#include "airspace/airspace_list.h"
#include "export/fuel_plan.h"
#include "export/navlog/airport_box.h"
#include "export/navlog/field_weather.h"
#include "export/navlog/leg_winds.h"
#include "export/navlog/projection.h"
#include "export/route_export.h"
#include "route/airport_facts.h"
#include "route/route_tables.h"

namespace qelvor::exporting {

struct NavlogPoint {
  std::string ident;  // as charted: "ORL" for the database's VORL
  std::string label;  // on the map: "ORL VORTAC" for a VOR, else the ident
  GeoPoint position;
  bool vor = false;  // drawn as a hexagon; every other point as a circle
};

/// The points as the airspace list names them.
std::vector<RoutePoint> RoutePointsOf(const std::vector<NavlogPoint>& points);

/// One row of the table, every cell a text ready to print; the pilot's
/// three columns are always empty.
struct NavlogRow {
  std::string from, to, frequency;  // a VOR's kind and an airport's ATIS on a second line
  std::string altitude, wind;       // feet MSL, "270/20"; empty without a wind
  std::string tc, mc;               // three digits, north 360
  std::string th, mh, groundSpeed;  // empty without a wind
  std::string distance, remaining;  // nautical miles: the leg, what is left after it
  std::string ete;                  // minutes, H:MM from an hour on
  std::string fuel;                 // gallons for the leg
  std::string fuelLeft;             // gallons aboard after the leg; empty without usable fuel
};

/// The wind the legs are flown in, and where it comes from.
struct NavlogWind {
  int altitudeFt = 0;
  std::string source;  // "FB forecast valid 021800Z (data of 021200Z)" or "given for every leg"
  std::vector<LegInWind> legs;  // one per leg
};

/// What the page is made from besides the log, its route and its fuel.
struct NavlogSources {
  std::string madeOn;                 // the day the log was saved, "24 DEC 2026"
  std::optional<int> altitudeFt;      // --altitude
  std::optional<NavlogWind> wind;
  const AirportFactsTable* facts = nullptr;  // the database's FACTS.TXT, when it has one
  CalendarDate today;  // the day the facts' cycle is judged by
  std::optional<ExportPoint> alternate;      // --alternate
};

struct Navlog {
  std::string route;         // "ORL - ORL VORTAC - VRB - PBI"
  std::string logName;       // "ORL-PBI"
  std::string madeOn;
  std::string trueAirspeed;  // "120"
  std::string speeds;        // "TAS 120 KT     GS ?" or "... no wind"
  std::string windLine;      // the wind's altitude and source, the temperature on a second line; empty without one
  std::string windNote;      // which station gave each leg its wind
  std::vector<AirportBox> airports;  // departure, destination, alternate; none without the facts
  std::string cycles;        // the data cycles of the database
  bool hasWind = false;
  std::optional<NavlogRow> climb;  // the climb allowance, before leg 1
  std::vector<NavlogRow> rows;
  NavlogRow totals;          // from and to empty
  FuelPlan fuel;
  std::vector<NavlogPoint> points;  // in flying order
  /// With a cruise altitude: from the field elevations of the facts (sea
  /// level where they give none, the longest climb) at the TAS.
  std::optional<VerticalPath> path;
  std::vector<FieldWeather> fieldWeather;  // the ends' weather and daylight, when asked for
};

/// The page's contents. `log` is the saved log as the disk menu reads it
/// back, `route` the same log with the database's positions.
Navlog BuildNavlog(const RouteTables& log, const ExportRoute& route, const FuelPlan& fuel,
                   const NavlogSources& sources);

/// A figure the pilot gave, with the decimals it needs up to three ("14.55").
std::string AsGiven(double value);

/// A course or heading in three digits, north as 360 ("006", "360").
std::string ThreeDigits(float degrees);

/// Minutes below an hour as a number ("41", "2.5"), from an hour on as H:MM
/// ("1:12").
std::string Duration(double minutes);

/// A VOR of the database by its charted identifier and kind: "ORL VORTAC"
/// for VORL named "ORLANDO VORTAC"; any other point by its identifier.
std::string ChartedName(const ExportPoint& point);

}  // namespace qelvor::exporting
