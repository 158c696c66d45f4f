#pragma once
// The wind each leg of a route is flown in: from a forecast, the station
// nearest to the leg's midpoint that forecasts a wind at the cruise
// altitude, or one wind the pilot gives for every leg; and each leg solved
// with the wind correction's own triangle.
//
// Notation: lat, lon in decimal degrees, north and EAST positive; distances
// in nautical miles; altitudes in feet MSL.

#include <string>
#include <vector>

#include "export/navlog/projection.h"
#include "briefing/winds_aloft.h"
#include "export/route_export.h"
#include "platform/files/dos_files.h"
#include "route/route_tables.h"
#include "wind/wind_triangle.h"

namespace qelvor::exporting {

// The winds aloft forecast is the briefing room's; the navigation log flies
// its legs in it.
using briefing::AltitudeWind;
using briefing::DecodeWindGroup;
using briefing::IsaTemperatureC;
using briefing::kLongestWindsText;
using briefing::LevelForecast;
using briefing::ParseWindsAloft;
using briefing::WholeWind;
using briefing::WindAt;
using briefing::WindsAloft;
using briefing::WindsAloftStation;

/// A forecast station farther than this from a leg's midpoint is not used.
inline constexpr double kFarthestWindStationNm = 300;

struct WindStation {
  std::string id;  // as the forecast names it, "ORL"
  GeoPoint position;
  bool vor = false;
};

/// The forecast's stations found in the database under dataPath, every
/// state file read once: the VOR ("V" + id) where there is one, else the
/// airport of that identifier; a station in neither is left out. Throws
/// ExportError for a state file that cannot be read.
std::vector<WindStation> LocateWindStations(const DosFiles& files, const std::string& dataPath,
                                            const WindsAloft& forecast);

struct LegWind {
  AltitudeWind wind;
  std::string station;  // the forecast's station; empty for a wind given for every leg
  double stationNm = 0;  // from the leg's midpoint
};

/// The point half-way along the great circle from a to b.
GeoPoint GreatCircleMidpoint(GeoPoint a, GeoPoint b);

/// For each leg of the route (points i to i + 1), the wind at altitudeFt of
/// the nearest station with one, within kFarthestWindStationNm of the leg's
/// midpoint. Throws ExportError naming the leg when there is none, and
/// saying so when the altitude is above the forecast's top level.
std::vector<LegWind> ForecastLegWinds(const WindsAloft& forecast,
                                      const std::vector<WindStation>& stations,
                                      const ExportRoute& route, double altitudeFt);

struct LegInWind {
  LegWind wind;
  WindSolution solution;  // always possible; its headings and GS are the page's
  // The triangle in double precision from the wind before rounding: the
  // time and fuel are worked from it, so that roundings do not add up.
  double groundSpeed = 0;  // knots, above 0
  double minutes = 0;      // the leg's distance at that speed
};

/// The ground speed (knots) of the wind triangle for true course tc
/// (degrees), true airspeed tas (knots) and a wind from windFrom (degrees
/// true) at windKt; 0 or below when no heading makes good the course.
double ExactGroundSpeed(double tc, double tas, double windFrom, double windKt);

/// Each leg 1..LegCount(log) of the log (its true course, distance, true
/// airspeed, and the variation its magnetic course holds) solved with
/// SolveWindTriangle for its wind, and with ExactGroundSpeed. Throws ExportError naming the leg where no heading makes good
/// the course, or where a figure is beyond what the triangle computes.
std::vector<LegInWind> FlyInWind(const RouteTables& log, const std::vector<LegWind>& winds);

}  // namespace qelvor::exporting
