#include "export/navlog/navlog_model.h"

#include <cstdio>

#include "shell/numbers.h"

namespace qelvor::exporting {
namespace {

using numbers::FormatMask;
using numbers::PlainNumber;
using numbers::TextField;

constexpr int kIdentColumn = 6;

std::string Trimmed(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// The report's forms of the log's figures, without the blanks around them.
std::string Plain(float v) { return Trimmed(PlainNumber(v)); }
std::string Masked(const char* mask, float v) { return Trimmed(FormatMask(mask, v)); }

std::size_t Slot(int leg) { return static_cast<std::size_t>(leg); }

}  // namespace

std::string Gallons(double gallons) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", gallons);
  std::string s = text;
  return s == "-0.0" ? "0.0" : s;
}

LoggedFlight LoggedFlightOf(const RouteTables& log) {
  LoggedFlight flight;
  for (int leg = 1; leg <= LegCount(log); ++leg) {
    const std::size_t i = Slot(leg);
    flight.legs.push_back({log.legDistance[i], log.legTime[i], log.legFuel[i], log.cumFuel[i]});
  }
  flight.trueAirspeed = log.logTrueAirspeed;
  flight.groundSpeedText = log.groundSpeedText;
  return flight;
}

Navlog BuildNavlog(const RouteTables& log, const ExportRoute& route, const FuelPlan& fuel,
                   std::string madeOn) {
  Navlog navlog;
  navlog.logName = route.name;
  navlog.madeOn = std::move(madeOn);
  navlog.trueAirspeed = Plain(log.logTrueAirspeed);
  navlog.groundSpeed = Trimmed(log.groundSpeedText);
  navlog.fuel = fuel;

  const int legs = LegCount(log);
  for (int leg = 1; leg <= legs + 1; ++leg) {
    if (leg > 1) navlog.route += " - ";
    navlog.route += log.waypointIdent[Slot(leg)];
  }
  const float total = log.cumDistance[Slot(legs)];
  for (int leg = 1; leg <= legs; ++leg) {
    const std::size_t i = Slot(leg);
    NavlogRow row;
    // Cut as the report cuts a frequency, and an identifier of any length
    // to the column it has here; the heading and the map give it whole.
    row.from = Trimmed(TextField(log.waypointIdent[i], kIdentColumn));
    row.to = Trimmed(TextField(log.waypointIdent[i + 1], kIdentColumn));
    row.frequency = Trimmed(TextField(log.waypointFreq[i + 1], 6));
    row.tc = Masked("###", log.legTrueCourse[i]);
    row.mc = Masked("###", log.legMagCourse[i]);
    row.distance = Plain(log.legDistance[i]);
    row.remaining = Plain(total - log.cumDistance[i]);
    row.ete = Plain(log.legTime[i]);
    row.fuel = Masked("###.#", log.legFuel[i]);
    if (!fuel.remaining.empty()) row.fuelLeft = Gallons(FloorTenth(fuel.remaining[i - 1]));
    navlog.rows.push_back(std::move(row));
  }
  navlog.totals.distance = Plain(total);
  navlog.totals.ete = Masked("###.##", log.cumTime[Slot(legs)]);
  navlog.totals.fuel = Masked("###.#", log.cumFuel[Slot(legs)]);
  if (!fuel.remaining.empty()) navlog.totals.fuelLeft = navlog.rows.back().fuelLeft;

  for (std::size_t i = 0; i < route.points.size(); ++i) {
    const ExportPoint& p = route.points[i];
    navlog.points.push_back({p.ident, {p.lat, p.lon}, FplIdentityFor(p).kind == FplKind::Vor});
  }
  return navlog;
}

}  // namespace qelvor::exporting
