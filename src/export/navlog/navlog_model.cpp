#include "export/navlog/navlog_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "shell/numbers.h"
#include "platform/text.h"

namespace qelvor::exporting {
namespace {

using numbers::PlainNumber;
using numbers::TextField;

constexpr int kIdentColumn = 6;
constexpr int kFrequencyColumn = 7;  // "118.025"

std::string Trimmed(const std::string& text) { return std::string(TrimBlanks(text)); }

// The report's form of the log's figures, without the blanks around it.
std::string Plain(float v) { return Trimmed(PlainNumber(v)); }

std::size_t Slot(int leg) { return static_cast<std::size_t>(leg); }

std::string Signed(long v) { return (v > 0 ? "+" : "") + std::to_string(v); }

// The kinds of VOR the database's names end in.
std::string VorKind(const std::string& name) {
  const std::size_t blank = name.find_last_of(' ');
  const std::string last = Trimmed(blank == std::string::npos ? name : name.substr(blank + 1));
  for (const char* kind : {"VORTAC", "VOR/DME", "VOR-DME", "VOR", "TACAN", "VOT"})
    if (last == kind) return last;
  return "VOR";
}

bool IsVor(const ExportPoint& p) { return FplIdentityFor(p).kind == FplKind::Vor; }

std::string ChartedIdent(const ExportPoint& p) {
  return IsVor(p) ? FplIdentityFor(p).identifier : p.ident;
}

const AirportFacts* FactsOf(const NavlogSources& sources, const ExportPoint& p) {
  if (!sources.facts || IsVor(p)) return nullptr;
  return FindByFaaId(*sources.facts, p.ident, p.state);
}

std::string Range(long lo, long hi) { return lo == hi ? Signed(lo) : Signed(lo) + " to " + Signed(hi); }

// The wind's altitude, source and the temperature there with its
// difference from the standard atmosphere; a temperature carried down from
// a higher level says which.
std::string WindLine(const NavlogWind& wind) {
  std::string line = "Wind at " + std::to_string(wind.altitudeFt) + " FT: " + wind.source;
  std::vector<long> temperatures;
  std::optional<int> carriedFrom;
  for (const LegInWind& leg : wind.legs) {
    if (leg.wind.wind.temperature) temperatures.push_back(std::lround(*leg.wind.wind.temperature));
    if (leg.wind.wind.temperatureCarriedFromFt) carriedFrom = leg.wind.wind.temperatureCarriedFromFt;
  }
  if (temperatures.empty()) return line;
  const auto [lo, hi] = std::minmax_element(temperatures.begin(), temperatures.end());
  const double isa = IsaTemperatureC(wind.altitudeFt);
  line += "\nOAT " + Range(*lo, *hi) + " C, ISA " +
          Range(std::lround(static_cast<double>(*lo) - isa), std::lround(static_cast<double>(*hi) - isa));
  if (carriedFrom) line += " (carried down from " + std::to_string(*carriedFrom) + " FT)";
  return line;
}

// Which station gave each leg its wind: "Winds: legs 1-2 ORL (12 NM), leg 3 PBI (30 NM)".
std::string WindNote(const NavlogWind& wind) {
  std::string note;
  std::size_t i = 0;
  while (i < wind.legs.size()) {
    std::size_t j = i;
    while (j + 1 < wind.legs.size() && wind.legs[j + 1].wind.station == wind.legs[i].wind.station) ++j;
    if (wind.legs[i].wind.station.empty()) return "";
    if (!note.empty()) note += ", ";
    note += i == j ? "leg " + std::to_string(i + 1)
                   : "legs " + std::to_string(i + 1) + "-" + std::to_string(j + 1);
    note += " " + wind.legs[i].wind.station;
    i = j + 1;
  }
  return "Wind of each leg from the forecast station nearest its midpoint: " + note + ".";
}

std::string WindText(const AltitudeWind& w) {
  if (w.speed == 0) return "CALM";
  char text[16];
  std::snprintf(text, sizeof text, "%03d/%02d", w.direction, w.speed);
  return text;
}

}  // namespace

std::string AsGiven(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.3f", value);
  std::string s = text;
  while (s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
  return s;
}

std::string ThreeDigits(float degrees) {
  long whole = std::lround(degrees);
  whole %= 360;
  if (whole <= 0) whole += 360;
  char text[16];
  std::snprintf(text, sizeof text, "%03ld", whole);
  return text;
}

std::string Duration(double minutes) {
  if (minutes < 60) return Plain(static_cast<float>(minutes));
  const long whole = std::lround(minutes);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
  return text;
}

std::string ChartedName(const ExportPoint& point) {
  return IsVor(point) ? ChartedIdent(point) + " " + VorKind(point.name) : point.ident;
}

std::vector<RoutePoint> RoutePointsOf(const std::vector<NavlogPoint>& points) {
  std::vector<RoutePoint> out;
  for (const NavlogPoint& p : points) out.push_back({p.label, p.position});
  return out;
}

Navlog BuildNavlog(const RouteTables& log, const ExportRoute& logRoute, const FuelPlan& fuel,
                   const NavlogSources& sources) {
  // The page is set in UTF-8; the database's and the log's texts are code
  // page 437 and may hold what a pilot typed by hand.
  ExportRoute route = logRoute;
  route.name = ExportText(route.name);
  for (ExportPoint& p : route.points) {
    p.ident = ExportText(p.ident);
    p.name = ExportText(p.name);
    p.state = ExportText(p.state);
  }
  Navlog navlog;
  navlog.logName = route.name;
  navlog.madeOn = sources.madeOn;
  navlog.trueAirspeed = Plain(log.logTrueAirspeed);
  navlog.fuel = fuel;
  navlog.hasWind = sources.wind.has_value();
  navlog.speeds = "TAS " + navlog.trueAirspeed + " KT";
  if (sources.wind) {
    navlog.windLine = WindLine(*sources.wind);
    navlog.windNote = WindNote(*sources.wind);
  } else {
    navlog.speeds += "     no wind";
    if (fuel.speedIsGround) navlog.speeds += "     log at GS " + Trimmed(log.groundSpeedText) + " KT";
    if (sources.altitudeFt) navlog.speeds += "     ALT " + std::to_string(*sources.altitudeFt) + " FT";
  }
  if (sources.facts) {
    navlog.cycles = CyclesSentence(*sources.facts, sources.today);
  } else {
    // A database without its facts file (a pilot's own) names no cycle.
    navlog.cycles = "Waypoint database: its NASR cycle is not known (no FACTS.TXT beside it).";
  }

  const int legs = LegCount(log);
  for (std::size_t i = 0; i < route.points.size(); ++i) {
    if (i > 0) navlog.route += " - ";
    navlog.route += ChartedName(route.points[i]);
  }
  const ExportPoint& departure = route.points.front();
  const ExportPoint& destination = route.points.back();
  // Without the facts file there is nothing to say of the airports.
  if (sources.facts) {
    const auto box = [&](AirportRole role, const ExportPoint& p) {
      if (IsVor(p)) return;
      const AirportFacts* facts = FactsOf(sources, p);
      // The facts file keeps the runways apart, read for the airports asked.
      std::optional<AirportFacts> withRunways;
      if (facts && facts->runways.empty()) {
        withRunways = *facts;
        withRunways->runways = RunwaysOf(*sources.facts, facts->faaId, facts->state);
        facts = &*withRunways;
      }
      navlog.airports.push_back(BoxOf(role, p.ident, facts));
    };
    box(AirportRole::Departure, departure);
    box(AirportRole::Destination, destination);
    if (sources.alternate) {
      ExportPoint alternate = *sources.alternate;
      alternate.ident = ExportText(alternate.ident);
      alternate.state = ExportText(alternate.state);
      box(AirportRole::Alternate, alternate);
    }
  }

  // A cell of the TO or FROM column: the charted identifier cut to its
  // column, a VOR's kind under it.
  const auto pointCell = [&](std::size_t i) {
    const ExportPoint& p = route.points[i];
    const std::string ident = Trimmed(TextField(ChartedIdent(p), kIdentColumn));
    return IsVor(p) ? ident + "\n" + VorKind(p.name) : ident;
  };

  const float total = log.cumDistance[Slot(legs)];
  const auto left = [&](std::size_t leg) {
    return fuel.remaining.empty() ? std::string() : Gallons(FloorTenth(fuel.remaining[leg]));
  };
  double minutes = fuel.climbMinutes;
  if (fuel.climbMinutes > 0) {
    NavlogRow climb;
    climb.from = pointCell(0);
    climb.to = "CLIMB";
    // The departure's own frequency, called before the climb.
    if (const AirportFacts* facts = FactsOf(sources, route.points.front())) climb.frequency = CallFrequencies(*facts);
    climb.ete = Duration(fuel.climbMinutes);
    climb.fuel = Gallons(fuel.climbFuel);
    if (fuel.usable) climb.fuelLeft = Gallons(FloorTenth(*fuel.usable - fuel.climbFuel));
    navlog.climb = climb;
  }
  for (int leg = 1; leg <= legs; ++leg) {
    const std::size_t i = Slot(leg);
    NavlogRow row;
    row.from = pointCell(i - 1);
    row.to = pointCell(i);
    const ExportPoint& to = route.points[i];
    if (const AirportFacts* facts = FactsOf(sources, to)) row.frequency = CallFrequencies(*facts);
    else row.frequency = Trimmed(TextField(log.waypointFreq[i + 1], kFrequencyColumn));
    row.tc = ThreeDigits(log.legTrueCourse[i]);
    row.mc = ThreeDigits(log.legMagCourse[i]);
    row.distance = Plain(log.legDistance[i]);
    row.remaining = Plain(total - log.cumDistance[i]);
    double ete = static_cast<double>(log.legTime[i]) - (leg == 1 ? fuel.climbMinutes : 0.0);
    if (sources.wind) {
      const LegInWind& w = sources.wind->legs[i - 1];
      row.altitude = std::to_string(sources.wind->altitudeFt);
      row.wind = WindText(w.wind.wind);
      row.th = ThreeDigits(w.solution.trueHeading);
      row.mh = ThreeDigits(w.solution.magHeading);
      row.groundSpeed = Plain(w.solution.groundSpeed);
      ete = std::floor(w.minutes + 0.5);
    }
    minutes += ete;
    row.ete = Duration(ete);
    row.fuel = Gallons(fuel.legFuel[i - 1]);
    row.fuelLeft = left(i - 1);
    navlog.rows.push_back(std::move(row));
  }
  navlog.totals.distance = Plain(total);
  navlog.totals.ete = Duration(minutes);
  navlog.totals.fuel = Gallons(fuel.tripFuel + fuel.climbFuel);
  if (!fuel.remaining.empty()) navlog.totals.fuelLeft = navlog.rows.back().fuelLeft;

  if (sources.altitudeFt) {
    const auto elevation = [&](const ExportPoint& p) {
      const AirportFacts* facts = FactsOf(sources, p);
      return facts && facts->elevationFt ? static_cast<double>(*facts->elevationFt) : 0.0;
    };
    navlog.path = VerticalPath{*sources.altitudeFt, elevation(departure), elevation(destination),
                               static_cast<double>(log.logTrueAirspeed)};
  }
  for (const ExportPoint& p : route.points)
    navlog.points.push_back({ChartedIdent(p), ChartedName(p), {p.lat, p.lon}, IsVor(p)});
  return navlog;
}

}  // namespace qelvor::exporting
