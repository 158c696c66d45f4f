#include "export/navlog/leg_winds.h"

#include <cmath>
#include <numbers>
#include <set>

#include "export/export_error.h"
#include "platform/failure.h"
#include "route/great_circle.h"
#include "route/waypoint_files.h"
#include "shell/fields.h"

namespace qelvor::exporting {
namespace {

constexpr double kRadian = std::numbers::pi / 180.0;

double DistanceNm(GeoPoint a, GeoPoint b) {
  // The log's sphere and its west-positive longitudes.
  return GreatCircle(a.lat, -a.lon, b.lat, -b.lon).distanceNm;
}

std::string LegName(const ExportRoute& route, std::size_t leg) {
  return "leg " + std::to_string(leg + 1) + " (" + route.points[leg].ident + " - " +
         route.points[leg + 1].ident + ")";
}

}  // namespace

std::vector<WindStation> LocateWindStations(const DosFiles& files, const std::string& dataPath,
                                            const WindsAloft& forecast) {
  std::set<std::string> wanted;
  for (const WindsAloftStation& s : forecast.stations) wanted.insert(s.id);
  std::vector<WindStation> vors, airports;
  std::set<std::string> vorFound, airportFound;
  std::vector<std::string> stateFiles;
  try {
    stateFiles = files.ListFiles(dataPath + "*.FIL");
  } catch (const Failure& failure) {
    throw ExportError("waypoint database " + dataPath + ": it cannot be read (error " +
                      std::to_string(failure.errorNumber) + ")");
  }
  for (const std::string& name : stateFiles) {
    try {
      FieldReader reader(files.ReadFile(dataPath + name));
      while (!reader.AtEnd()) {
        const WaypointRecord record = ReadWaypointRecord(reader);
        const bool vor = record.ident.size() == 4 && record.ident[0] == 'V' &&
                         wanted.count(record.ident.substr(1)) != 0;
        const std::string id = vor ? record.ident.substr(1) : record.ident;
        if (!vor && wanted.count(id) == 0) continue;
        std::set<std::string>& found = vor ? vorFound : airportFound;
        if (!found.insert(id).second) continue;
        (vor ? vors : airports).push_back({id, {LatitudeNorth(record), LongitudeEast(record)}, vor});
      }
    } catch (const Failure& failure) {
      throw ExportError("waypoint database " + dataPath + name + ": it cannot be read (error " +
                        std::to_string(failure.errorNumber) + ")");
    }
  }
  for (const WindStation& a : airports)
    if (vorFound.count(a.id) == 0) vors.push_back(a);
  return vors;
}

GeoPoint GreatCircleMidpoint(GeoPoint a, GeoPoint b) {
  const double lat1 = a.lat * kRadian, lat2 = b.lat * kRadian;
  const double dLon = WrapLongitude(b.lon - a.lon) * kRadian;
  const double bx = std::cos(lat2) * std::cos(dLon);
  const double by = std::cos(lat2) * std::sin(dLon);
  const double lat = std::atan2(std::sin(lat1) + std::sin(lat2),
                                std::hypot(std::cos(lat1) + bx, by));
  const double lon = a.lon * kRadian + std::atan2(by, std::cos(lat1) + bx);
  return {lat / kRadian, WrapLongitude(lon / kRadian)};
}

std::vector<LegWind> ForecastLegWinds(const WindsAloft& forecast,
                                      const std::vector<WindStation>& stations,
                                      const ExportRoute& route, double altitudeFt) {
  if (!forecast.levelsFt.empty() && altitudeFt > forecast.levelsFt.back())
    throw ExportError(std::to_string(static_cast<long>(altitudeFt)) +
                      " FT is above the winds forecast's top level, " +
                      std::to_string(forecast.levelsFt.back()) + " FT: give the wind with --wind DDD/SS");
  std::vector<LegWind> winds;
  for (std::size_t leg = 0; leg + 1 < route.points.size(); ++leg) {
    const GeoPoint mid = GreatCircleMidpoint({route.points[leg].lat, route.points[leg].lon},
                                             {route.points[leg + 1].lat, route.points[leg + 1].lon});
    std::optional<LegWind> best;
    for (const WindsAloftStation& s : forecast.stations) {
      const WindStation* located = nullptr;
      for (const WindStation& w : stations)
        if (w.id == s.id) located = &w;
      if (!located) continue;
      const double nm = DistanceNm(mid, located->position);
      if (nm > kFarthestWindStationNm || (best && nm >= best->stationNm)) continue;
      // A station with no wind at this altitude (a blank group) gives way
      // to the next nearest.
      if (const std::optional<AltitudeWind> w = WindAt(forecast, s, altitudeFt))
        best = LegWind{*w, s.id, nm};
    }
    if (!best)
      throw ExportError("the winds forecast has no station with a wind at " +
                        std::to_string(static_cast<long>(altitudeFt)) + " FT within " +
                        std::to_string(static_cast<int>(kFarthestWindStationNm)) + " NM of " +
                        LegName(route, leg) + ": give the wind with --wind DDD/SS");
    winds.push_back(*best);
  }
  return winds;
}

double ExactGroundSpeed(double tc, double tas, double windFrom, double windKt) {
  const double w = (windFrom - tc) * kRadian;
  const double s = windKt * std::sin(w) / tas;
  if (!(std::abs(s) < 1)) return 0;
  return tas * std::cos(std::asin(s)) - windKt * std::cos(w);
}

std::vector<LegInWind> FlyInWind(const RouteTables& log, const std::vector<LegWind>& winds) {
  std::vector<LegInWind> legs;
  for (int leg = 1; leg <= LegCount(log) && static_cast<std::size_t>(leg) <= winds.size(); ++leg) {
    const auto i = static_cast<std::size_t>(leg);
    const LegWind& w = winds[i - 1];
    // A saved log keeps no variation, but its magnetic course holds the
    // one it was worked out with.
    const float variation = static_cast<float>(WrapLongitude(
        static_cast<double>(log.legMagCourse[i]) - static_cast<double>(log.legTrueCourse[i])));
    const WindProblem problem{log.legTrueCourse[i],
                              log.legDistance[i],
                              variation,
                              variation,
                              log.logTrueAirspeed,
                              static_cast<float>(w.wind.direction),
                              static_cast<float>(w.wind.speed)};
    WindSolution solution;
    const std::string name = "leg " + std::to_string(leg) + " (" + log.waypointIdent[i] + " - " +
                             log.waypointIdent[i + 1] + ")";
    try {
      solution = SolveWindTriangle(problem);
    } catch (const Failure&) {
      throw ExportError(name + ": its figures are beyond what the wind triangle computes");
    }
    const double gs = ExactGroundSpeed(static_cast<double>(log.legTrueCourse[i]),
                                       static_cast<double>(log.logTrueAirspeed), w.wind.exactDirection,
                                       w.wind.exactSpeed);
    if (!solution.possible || !(gs > 0))
      throw ExportError(name + ": no heading makes good the course in a wind of " +
                        std::to_string(w.wind.speed) + " KT at " +
                        std::to_string(static_cast<int>(log.logTrueAirspeed)) + " KT true airspeed");
    legs.push_back({w, solution, gs, static_cast<double>(log.legDistance[i]) / gs * 60.0});
  }
  return legs;
}

}  // namespace qelvor::exporting
