#pragma once
// The flight-plan form as plain data: the 23 answers of the form and the
// ten working values of the defaults screen. Both live for the whole run of
// the main program; the Flight Log reset empties them with the rest.

#include <string>

#include "route/route_tables.h"

namespace qelvor {

/// The 23 text fields of the form, in entry order. Nothing limits their
/// length: the report cuts each to its place, the record keeps it whole.
struct FlightPlanRecord {
  std::string flightRules;       // 1 VFR, IFR or DVFR (any text)
  std::string aircraftId;        // 2
  std::string aircraftType;      // 3 type / special equipment
  std::string trueAirspeed;      // 4 from the route, number text (" 120")
  std::string departurePoint;    // 5 from the route: waypoint 1
  std::string proposedTime;      // 6
  std::string route;             // 8 from the route: "ORL TO VRB TO PBI"
  std::string cruiseAltitude;    // 7
  std::string destination;       // 9 from the route: the last waypoint
  std::string eteHours;          // 10
  std::string eteMinutes;        // 10
  std::string remarks;           // 11
  std::string fuelHours;         // 12
  std::string fuelMinutes;       // 12
  std::string alternate1;        // 13
  std::string alternate2;        // 13
  std::string pilotName;         // 14
  std::string pilotPhone;        // 14
  std::string pilotAddress;      // 14
  std::string homeBase;          // 14
  std::string numberAboard;      // 15
  std::string aircraftColor;     // 17
  std::string destinationPhone;  // 18
};

/// The defaults screen's own values, in screen order. City and state reach
/// PLAN.DAT only inside the full address.
struct FlightPlanDefaults {
  std::string flightType;
  std::string aircraftId;
  std::string aircraftType;
  std::string aircraftColors;
  std::string pilotName;
  std::string pilotPhone;
  std::string streetAddress;
  std::string city;
  std::string state;
  std::string homeBase;
};

/// Recomputes the four fields the form takes from the route, whatever the
/// pilot typed over them before: the true airspeed as number text, the
/// first and the last waypoint (number waypointCount) and every identifier
/// joined by " TO ". A count of 0 gives an empty route; a count is held to
/// 0..10, the most waypoints a route has.
void RefreshRouteFields(FlightPlanRecord& plan, const RouteTables& route);

/// Street address, one blank, city, one blank, state.
std::string FullAddress(const FlightPlanDefaults& defaults);

}  // namespace qelvor
