#include "export/navlog/navlog_command.h"

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <stdexcept>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "briefing/briefing_error.h"
#include "briefing/metar.h"
#include "briefing/taf.h"
#include "briefing/utc_time.h"
#include "disk/flight_log_files.h"
#include "airspace/airspace_data.h"
#include "airspace/airspace_geometry.h"
#include "export/navlog/airspace_pages.h"
#include "export/navlog/boundary_lines.h"
#include "export/navlog/field_weather.h"
#include "export/fuel_plan.h"
#include "export/navlog/navlog_model.h"
#include "export/navlog/leg_winds.h"
#include "export/navlog/navlog_page.h"
#include "briefing/winds_aloft.h"
#include "export/output_file.h"
#include "export/route_loader.h"
#include "flightplan/flight_plan_record.h"
#include "flightplan/plan_file.h"
#include "platform/console/console.h"
#include "platform/files/bounded_file.h"
#include "platform/failure.h"
#include "platform/files/dos_names.h"
#include "platform/shown_text.h"
#include "platform/tool_arguments.h"
#include "route/airport_facts.h"
#include "route/earth.h"
#include "route/great_circle.h"

#ifndef QELVOR_MAP_FILE
#define QELVOR_MAP_FILE "data/map/STATES.TXT"
#endif
#ifndef QELVOR_AIRSPACE_FILE
#define QELVOR_AIRSPACE_FILE "data/map/AIRSPACE.TXT"
#endif

namespace qelvor::exporting {
namespace {

// The map's files: the one the environment names (QELVOR_MAP,
// QELVOR_AIRSPACE) when set, else the one shipped with the sources.
std::string MapFilePath(const char* variable, const char* shipped) {
  const char* set = std::getenv(variable);
  return set && *set ? set : shipped;
}

// The airspace: the file QELVOR_AIRSPACE names; else the data folder's
// own, which an import of a NASR download renews; else the installed one
// (QELVOR_SHIPPED_AIRSPACE, set by the installed command) or the one of
// the sources. Whatever stands under the data folder's name is read, so
// that a damaged file there is refused rather than passed over.
std::string AirspaceFilePath(const DosFiles& files, const std::string& dataPath) {
  const char* set = std::getenv("QELVOR_AIRSPACE");
  if (set && *set) return set;
  try {
    const std::string own = files.HostPath(dataPath + kDataFolderAirspace);
    struct stat status {};
    if (::lstat(own.c_str(), &status) == 0) return own;
  } catch (const Failure&) {
  }
  return MapFilePath("QELVOR_SHIPPED_AIRSPACE", QELVOR_AIRSPACE_FILE);
}

constexpr const char* kUsage =
    "usage: qelvor-export --navlog [-o FILE] [--flow GPH] [--reserve MIN] [--night]\n"
    "                     [--usable GAL] [--altitude FT [--winds FILE | --wind DDD/SS]]\n"
    "                     [--alternate ID [--alternate-state ST]] [--time HHMM [--date YYMMDD]]\n"
    "                     [--metar FILE] [--taf FILE] [--crosswind KT] LOG\n"
    "  Writes the saved flight log LOG as a kneeboard navigation log (PDF, US\n"
    "  Letter): one row per leg with blanks for the times flown, the fuel with\n"
    "  its legal reserve (30 minutes by day, 45 with --night or when PLAN.DAT\n"
    "  says IFR, or MIN minutes), and the route on a map. --flow gives the fuel\n"
    "  flow (else it is worked out from the log), --usable the usable fuel\n"
    "  aboard in gallons. --altitude is the cruise altitude (feet MSL); with\n"
    "  --winds, the winds aloft forecast text FILE, or --wind, one wind for\n"
    "  every leg (degrees true / knots), each leg gets its wind, headings,\n"
    "  ground speed, time and fuel. --alternate adds the fuel to the\n"
    "  alternate airport ID (in the destination's state unless ST is given,\n"
    "  else an ICAO identifier in any state).\n"
    "  The airspace each leg enters is drawn on the map and listed after it,\n"
    "  set against the cruise altitude when --altitude gives one.\n"
    "  --time is the departure time (UTC) and --date its day (else the next\n"
    "  such time): the ETA, sunrise, sunset and civil twilight at both ends,\n"
    "  and an arrival at night takes the 45-minute reserve unless --reserve\n"
    "  gives one. --metar and --taf are text files of METAR/SPECI reports and\n"
    "  TAFs as the official products print them: each end's latest report\n"
    "  (flight category, density altitude, every runway's wind components)\n"
    "  and the forecast at its time. --crosswind marks the runways beyond KT.\n";

// The highest cruise altitude taken, feet MSL, and the strongest wind.
constexpr int kHighestAltitudeFt = 60000;
constexpr int kStrongestWindKt = 300;

struct Options {
  std::string output;
  std::string log;
  FuelRequest fuel;
  std::optional<int> altitudeFt;
  std::string windsFile;
  std::optional<AltitudeWind> wind;
  std::string alternate;
  std::string alternateState;
  std::optional<int> timeHhmm;   // --time
  std::optional<briefing::CivilDate> date;  // --date
  std::string metarFile, tafFile;
  std::optional<double> crosswindKt;
};

// A whole number of digits only, within 0..most.
std::optional<int> WholeNumber(std::string_view text, int most) {
  int value = 0;
  if (text.empty() || text.size() > 6) return std::nullopt;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value < 0 || value > most) return std::nullopt;
  return value;
}

// HHMM, 0000 to 2359.
std::optional<int> ClockTime(std::string_view text) {
  if (text.size() != 4) return std::nullopt;
  const std::optional<int> value = WholeNumber(text, 2359);
  if (!value || *value % 100 > 59) return std::nullopt;
  return value;
}

// YYMMDD of this century, a day the month has.
std::optional<briefing::CivilDate> Day(std::string_view text) {
  if (text.size() != 6 || !WholeNumber(text, 999999)) return std::nullopt;
  const auto two = [&text](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
  const briefing::CivilDate date{2000 + two(0), two(2), two(4)};
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > briefing::DaysInMonth(date.year, date.month))
    return std::nullopt;
  return date;
}

// DDD/SS: three digits of degrees true 0..360 (0 and 360 are north), two
// or three of knots; "27/10" is no wind a pilot means.
std::optional<AltitudeWind> GivenWind(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash != 3 || text.size() < 6 || text.size() > 7) return std::nullopt;
  const std::optional<int> direction = WholeNumber(text.substr(0, slash), 360);
  const std::optional<int> speed = WholeNumber(text.substr(slash + 1), kStrongestWindKt);
  if (!direction || !speed) return std::nullopt;
  return WholeWind(*speed == 0 ? 0 : *direction == 0 ? 360 : *direction, *speed);
}

// A positive, finite decimal number and nothing else.
std::optional<double> PositiveNumber(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
    return std::nullopt;
  return value;
}

std::string Reason(const Failure& failure) {
  switch (failure.errorNumber) {
    case 53: return "not found";
    case 62: return "it ends inside a record";
    case 6: return "a number in it is too large";
    case 7: return "it is too large to be read";
    case 70: return "access denied";
    case 71: return "its drive is not mapped (set QELVOR_DRIVE_x) or not there";
    default: return "it cannot be read (error " + std::to_string(failure.errorNumber) + ")";
  }
}

// The day the log was saved, "24 DEC 2026", local time.
std::string SavedOn(const DosFiles& files, const std::string& logName) {
  struct stat status {};
  if (stat(files.HostPath(logName).c_str(), &status) != 0) return "";
  std::tm local{};
  if (!localtime_r(&status.st_mtime, &local)) return "";
  static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  return std::to_string(local.tm_mday) + " " + kMonths[local.tm_mon] + " " +
         std::to_string(local.tm_year + 1900);
}

// PLAN.DAT's type of flight, when the file is there.
bool PlanSaysIfr(DosFiles& files) {
  FlightPlanRecord plan;
  try {
    LoadPlanFile(files, plan);
  } catch (const Failure& failure) {
    if (failure.errorNumber == err::kFileNotFound) return false;  // a FIFO is there, not missing
    throw ExportError("PLAN.DAT: " + Reason(failure));
  }
  std::string rules;
  for (char c : plan.flightRules)
    if (c != ' ') rules += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return rules == "IFR";
}

// The forecast text, read no further than any forecast runs. FILE is a
// path of the directory the pilot is in, as -o is, not of the data folder
// the DOS drives stand for.
std::string ProductText(const std::string& what, const std::string& path, std::size_t longest,
                        const std::string& product) {
  const BoundedRead read = ReadRegularHostFile(path, longest);
  if (read.Ok()) return read.bytes;
  if (read.error == ENOENT) throw ExportError(what + " " + path + ": not found");
  if (read.tooLarge)
    throw ExportError(what + " " + path + ": longer than any " + product + " (" + std::to_string(longest / 1024) +
                      " KB)");
  throw ExportError(what + " " + path + ": " + BoundedReadProblem(read, longest));
}

std::string WindsText(const std::string& path) {
  return ProductText("winds", path, kLongestWindsText, "winds aloft forecast");
}

// Each leg's wind and its triangle, or nullopt without a wind.
std::optional<NavlogWind> LegsInWind(const DosFiles& files, const std::string& dataPath,
                                     const Options& options, const ExportRoute& route,
                                     const RouteTables& log) {
  if (!options.wind && options.windsFile.empty()) return std::nullopt;
  NavlogWind wind;
  wind.altitudeFt = *options.altitudeFt;
  std::vector<LegWind> winds;
  if (options.wind) {
    winds.assign(route.legs.size(), LegWind{*options.wind, "", 0});
    char text[64];
    std::snprintf(text, sizeof text, "%03d/%02d given for every leg", options.wind->direction,
                  options.wind->speed);
    wind.source = options.wind->speed == 0 ? "calm, given for every leg" : text;
  } else {
    WindsAloft forecast;
    try {
      forecast = ParseWindsAloft(WindsText(options.windsFile));
    } catch (const ExportError& e) {
      throw ExportError(options.windsFile + ": " + e.what());
    }
    winds = ForecastLegWinds(forecast, LocateWindStations(files, dataPath, forecast), route,
                             *options.altitudeFt);
    wind.source = "forecast" + (forecast.valid.empty() ? "" : " valid " + forecast.valid) +
                  (forecast.basedOn.empty() ? "" : " (data of " + forecast.basedOn + ")");
  }
  wind.legs = FlyInWind(log, winds);
  return wind;
}

// The alternate airport of the database, in the destination's state
// unless another is given.
ExportPoint AlternatePoint(const DosFiles& files, const std::string& dataPath, const Options& options,
                           const ExportRoute& route) {
  const std::string state = options.alternateState.empty() ? route.points.back().state : options.alternateState;
  return LocateAirport(files, dataPath, options.alternate, state, "--alternate-state");
}

// The leg from the destination to the alternate, in whole miles.
AlternateLeg Alternate(const ExportRoute& route, const ExportPoint& alternate) {
  const ExportPoint& destination = route.points.back();
  const CourseAndDistance leg =
      GreatCircle(destination.lat, WestPositiveLongitude(destination.lon), alternate.lat,
                  WestPositiveLongitude(alternate.lon));
  return {ChartedName(alternate), std::floor(leg.distanceNm + 0.5)};
}

// The database's airport facts of the route's points and the alternate,
// when it comes with them: the page names no other airport.
std::optional<AirportFactsTable> Facts(const DosFiles& files, const std::string& dataPath,
                                       const ExportRoute& route, const std::optional<ExportPoint>& alternate) {
  std::vector<std::pair<std::string, std::string>> points;
  for (const ExportPoint& p : route.points) points.emplace_back(p.ident, p.state);
  if (alternate) points.emplace_back(alternate->ident, alternate->state);
  try {
    return ReadAirportFacts(files, dataPath, points);
  } catch (const Failure& failure) {
    throw ExportError(AirportFactsFileName(dataPath) + ": " + Reason(failure));
  } catch (const std::runtime_error& e) {
    throw ExportError(AirportFactsFileName(dataPath) + ": " + e.what());
  }
}

// The departure instant of --time and --date; without --date the next
// such time from now.
std::optional<briefing::Minutes> DepartureTime(const Options& options, briefing::Minutes now) {
  if (!options.timeHhmm) return std::nullopt;
  const int hour = *options.timeHhmm / 100, minute = *options.timeHhmm % 100;
  if (options.date) return briefing::At(*options.date, hour, minute);
  return briefing::NextClockTime(hour, minute, now);
}

briefing::Minutes ClockNow() {
  const DateTime t = UtcClock().Now();
  return briefing::At({t.year, t.month, t.day}, t.hour, t.minute);
}

// The minutes from take-off to the destination, as the table's totals
// add them: the climb and each leg's time.
double MinutesToDestination(const RouteTables& log, const std::optional<NavlogWind>& wind, const FuelPlan& fuel) {
  double minutes = 0;
  if (wind) {
    minutes = fuel.climbMinutes;
    for (const LegInWind& leg : wind->legs) minutes += static_cast<double>(leg.solution.time);
  } else {
    for (int leg = 1; leg <= LegCount(log); ++leg) minutes += static_cast<double>(log.legTime[static_cast<std::size_t>(leg)]);
  }
  return minutes;
}

std::optional<std::vector<briefing::Metar>> Metars(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const std::string text = ProductText("metar", path, briefing::kLongestMetarText, "file of reports");
  try {
    return briefing::ParseMetars(text);
  } catch (const briefing::BriefingError& e) {
    throw ExportError("metar " + path + ": " + e.what());
  }
}

std::optional<std::vector<briefing::Taf>> Tafs(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const std::string text = ProductText("taf", path, briefing::kLongestTafText, "file of forecasts");
  try {
    return briefing::ParseTafs(text);
  } catch (const briefing::BriefingError& e) {
    throw ExportError("taf " + path + ": " + e.what());
  }
}

FieldOfFlight Field(const std::string& role, const ExportPoint& point, const AirportFactsTable* facts,
                    std::optional<briefing::Minutes> at, bool daylight) {
  FieldOfFlight field;
  field.role = role;
  field.ident = ChartedName(point);
  field.facts = facts ? FindByFaaId(*facts, point.ident, point.state) : nullptr;
  if (field.facts) {
    field.runways = field.facts->runways.empty() ? RunwaysOf(*facts, field.facts->faaId, field.facts->state)
                                                 : field.facts->runways;
  }
  field.station = ReportStation(field.ident, field.facts);
  field.position = {point.lat, point.lon};
  field.at = at;
  field.daylight = daylight;
  return field;
}

}  // namespace

int RunNavlogCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  Options options;
  ToolArguments args("qelvor-export", kUsage, argc, argv, out, err);
  while (const auto arg = args.Next()) {
    if (*arg == "--navlog") continue;
    if (*arg == "--night") {
      options.fuel.night = true;
    } else if (*arg == "-o") {
      if (const auto given = args.PathOf(*arg)) options.output = *given;
    } else if (*arg == "--flow" || *arg == "--reserve" || *arg == "--usable") {
      const auto given = args.ValueOf(*arg);
      if (!given) break;
      const std::optional<double> value = PositiveNumber(*given);
      if (!value) {
        err << "qelvor-export: " << *arg << " " << ShownText(*given) << ": not a positive number\n";
        return 1;
      }
      const bool flow = *arg == "--flow", reserve = *arg == "--reserve";
      const double most = flow ? kMostFlow : reserve ? kMostReserve : kMostUsable;
      if (*value > most) {
        err << "qelvor-export: " << *arg << " " << *given << ": more than "
            << most << (flow ? " gal/h" : reserve ? " minutes" : " gallons") << "\n";
        return 1;
      }
      (flow ? options.fuel.flow : reserve ? options.fuel.reserveMinutes : options.fuel.usable) = value;
    } else if (*arg == "--altitude") {
      const auto given = args.ValueOf(*arg);
      if (!given) break;
      options.altitudeFt = WholeNumber(*given, kHighestAltitudeFt);
      if (!options.altitudeFt || *options.altitudeFt == 0) {
        err << "qelvor-export: --altitude " << *given << ": not a whole number of feet from 1 to "
            << kHighestAltitudeFt << "\n";
        return 1;
      }
    } else if (*arg == "--wind") {
      const auto given = args.ValueOf(*arg);
      if (!given) break;
      options.wind = GivenWind(*given);
      if (!options.wind) {
        err << "qelvor-export: --wind " << *given << ": not a wind DDD/SS (degrees true 0 to 360, knots 0 to "
            << kStrongestWindKt << ")\n";
        return 1;
      }
    } else if (*arg == "--winds") {
      if (const auto given = args.ValueOf(*arg)) options.windsFile = *given;
    } else if (*arg == "--time") {
      const auto given = args.ValueOf(*arg);
      if (!given) break;
      options.timeHhmm = ClockTime(*given);
      if (!options.timeHhmm) {
        err << "qelvor-export: --time " << ShownText(*given) << ": not a time HHMM (UTC, 0000 to 2359)\n";
        return 1;
      }
    } else if (*arg == "--date") {
      const auto given = args.ValueOf(*arg);
      if (!given) break;
      options.date = Day(*given);
      if (!options.date) {
        err << "qelvor-export: --date " << ShownText(*given) << ": not a date YYMMDD\n";
        return 1;
      }
    } else if (*arg == "--crosswind") {
      const auto given = args.ValueOf(*arg);
      if (!given) break;
      const std::optional<int> value = WholeNumber(*given, kStrongestWindKt);
      if (!value || *value == 0) {
        err << "qelvor-export: --crosswind " << ShownText(*given) << ": not a whole number of knots from 1 to "
            << kStrongestWindKt << "\n";
        return 1;
      }
      options.crosswindKt = *value;
    } else if (*arg == "--metar") {
      if (const auto given = args.PathOf(*arg)) options.metarFile = *given;
    } else if (*arg == "--taf") {
      if (const auto given = args.PathOf(*arg)) options.tafFile = *given;
    } else if (*arg == "--alternate") {
      if (const auto given = args.ValueOf(*arg)) options.alternate = ToUpperDos(*given);
    } else if (*arg == "--alternate-state") {
      if (const auto given = args.ValueOf(*arg)) options.alternateState = ToUpperDos(*given);
    } else if (ToolArguments::IsOption(*arg)) {
      args.Unknown(*arg);
    } else {
      args.TakeOperand(options.log, *arg, "one flight log at a time");
    }
  }
  if (!args.Ended() && options.date && !options.timeHhmm) args.Refuse("--date without --time");
  if (!args.Ended() && options.wind && !options.windsFile.empty())
    args.Refuse("--winds and --wind: give one of them");
  if (!args.Ended() && (options.wind || !options.windsFile.empty()) && !options.altitudeFt)
    args.Refuse("a wind needs the cruise altitude: give --altitude FT");
  if (!args.Ended() && !options.alternateState.empty() && options.alternate.empty())
    args.Refuse("--alternate-state without --alternate");
  if (!args.Ended() && options.log.empty()) args.Refuse("no flight log named");
  if (const auto status = args.Ended()) return *status;

  try {
    DosFiles files = DosFiles::FromEnvironment();
    const std::string dataPath = DataPathFromConfiguration(files);
    const ExportRoute route = LoadRoute(files, dataPath, options.log);
    const RouteTables log = ReadSavedLog(files, options.log);
    options.fuel.planIfr = PlanSaysIfr(files);
    NavlogSources sources;
    sources.madeOn = SavedOn(files, options.log);
    sources.altitudeFt = options.altitudeFt;
    sources.wind = LegsInWind(files, dataPath, options, route, log);
    if (sources.wind)
      for (const LegInWind& leg : sources.wind->legs)
        options.fuel.groundSpeeds.push_back(leg.groundSpeed);
    if (!options.alternate.empty()) {
      sources.alternate = AlternatePoint(files, dataPath, options, route);
      options.fuel.alternate = Alternate(route, *sources.alternate);
    }
    const std::optional<AirportFactsTable> facts = Facts(files, dataPath, route, sources.alternate);
    if (facts) sources.facts = &*facts;
    sources.today = ToolToday();
    FieldBriefingInputs briefing;
    briefing.metars = Metars(options.metarFile);
    briefing.tafs = Tafs(options.tafFile);
    briefing.now = ClockNow();
    briefing.time = DepartureTime(options, briefing.now);
    briefing.crosswindLimitKt = options.crosswindKt;
    FuelPlan fuel = PlanFuel(LoggedFlightOf(log), options.fuel);
    std::optional<briefing::Minutes> eta;
    if (briefing.time) {
      eta = *briefing.time + std::llround(MinutesToDestination(log, sources.wind, fuel));
      const ExportPoint& end = route.points.back();
      const std::string night = NightArrivalReason({end.lat, end.lon}, *eta);
      // An arrival at night asks for the night's reserve (and makes it the
      // minimum a given reserve is held to), whether or not --night said so.
      if (!night.empty() && !options.fuel.night) {
        options.fuel.night = true;
        options.fuel.nightBecause = night;
        fuel = PlanFuel(LoggedFlightOf(log), options.fuel);
      }
    }
    Navlog navlog = BuildNavlog(log, route, fuel, sources);
    std::vector<FieldOfFlight> fields = {
        Field("DEPARTURE", route.points.front(), sources.facts, briefing.time, true),
        Field("DESTINATION", route.points.back(), sources.facts, eta, true)};
    if (!options.alternate.empty()) {
      const ExportPoint& alternate = *sources.alternate;
      std::optional<briefing::Minutes> there;
      if (eta && fuel.alternate) there = *eta + std::llround(fuel.alternate->minutes);
      fields.push_back(Field("ALTERNATE", alternate, sources.facts, there, false));
    }
    navlog.fieldWeather = BriefFields(fields, briefing);
    const std::vector<BoundaryLine> boundaries = ReadBoundaryLines(MapFilePath("QELVOR_MAP", QELVOR_MAP_FILE));
    const AirspaceData airspaceData = ReadAirspace(AirspaceFilePath(files, dataPath));
    const AirspaceIndex airspaceIndex(airspaceData);
    const NavlogAirspace airspace{airspaceData, airspaceIndex,
                                  ListAirspace(RoutePointsOf(navlog.points), airspaceData, airspaceIndex, navlog.path)};
    WriteDocument(options.output, NavlogPdf(navlog, boundaries, &airspace), out);
    if (!route.notice.empty()) err << "qelvor-export: " << route.notice << "\n";
    if (fuel.exhaustedOnLeg)
      err << "qelvor-export: " << FuelExhaustedText(*fuel.exhaustedOnLeg) << " ("
          << navlog.rows[static_cast<std::size_t>(*fuel.exhaustedOnLeg - 1)].fuelLeft << " GAL LEFT at its end)\n";
  } catch (const ExportError& e) {
    err << "qelvor-export: " << ShownText(e.what()) << "\n";
    return 1;
  } catch (const AirspaceError& e) {
    err << "qelvor-export: " << ShownText(e.what()) << "\n";
    return 1;
  } catch (const briefing::BriefingError& e) {
    err << "qelvor-export: " << ShownText(e.what()) << "\n";
    return 1;
  }
  return 0;
}

}  // namespace qelvor::exporting
