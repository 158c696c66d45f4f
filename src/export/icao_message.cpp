#include "export/icao_message.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "disk/flight_log_files.h"
#include "export/icao_item18.h"
#include "export/icao_levels.h"
#include "export/icao_supplementary.h"
#include "export/icao_text.h"
#include "export/route_loader.h"
#include "flightplan/plan_file.h"
#include "platform/failure.h"
#include "platform/calendar.h"

namespace qelvor::exporting {
namespace {

using namespace icao;

bool DigitsOfLength(std::string_view text, std::size_t length) {
  return text.size() == length && AllDigits(text);
}

std::string Without(std::string text, std::string_view drop) {
  std::erase_if(text, [&](char c) { return drop.find(c) != std::string_view::npos; });
  return text;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!out.empty()) out += ' ';
    out += part;
  }
  return out;
}

std::string FourDigits(long value) {
  char text[64];
  std::snprintf(text, sizeof text, "%04ld", value);
  return text;
}

// Whole minutes of arc. The degrees come from minutes stored as floats, so a
// half minute may sit a hair below .5 after the division; settling the
// value to a millionth of a minute first rounds it as written.
long WholeMinutes(double degrees) {
  const double minutes = std::round(std::fabs(degrees) * 60.0 * 1e6) / 1e6;
  return std::lround(minutes);
}

std::string FlightRules(const std::string& field) {
  const std::string rules = Upper(Trimmed(field));
  if (rules == "VFR" || rules == "DVFR") return "V";
  if (rules == "IFR") return "I";
  throw ExportError("type of flight " + Quoted(field) +
                    " (PLAN.DAT field 1) is not VFR, IFR or DVFR");
}

// Item 8's type of flight: AIM 5-1-8 b files a DVFR flight with the letter D
// there; every other flight of a private pilot is general aviation, G.
std::string TypeOfFlight(const std::string& field) {
  return Upper(Trimmed(field)) == "DVFR" ? "D" : "G";
}

// Item 7 (Doc 4444 Appendix 2; AIM 5-1-9): a letter followed by 1 to 6
// letters and digits.
std::string Identification(const std::string& field) {
  const std::string id = Upper(Without(field, " -"));
  if (id.empty()) throw ExportError("PLAN.DAT holds no aircraft identification (field 2)");
  if (!AllAlnum(id))
    throw ExportError("aircraft identification " + Quoted(field) +
                      " (PLAN.DAT field 2) may hold only letters and digits");
  if (id.size() < 2 || id.size() > 7)
    throw ExportError("aircraft identification " + Quoted(field) + " (PLAN.DAT field 2) has " +
                      std::to_string(id.size()) + " letters and digits; the message takes 2 to 7");
  if (!IsAlpha(id[0]))
    throw ExportError("aircraft identification " + Quoted(field) +
                      " (PLAN.DAT field 2) must begin with a letter followed by 1 to 6 letters"
                      " and digits");
  return id;
}

struct AircraftType {
  std::string designator;  // item 9
  std::string typ;         // TYP/ when the designator is ZZZZ
};

// Item 9 (Doc 4444 Appendix 2): the designator, or ZZZZ with the type in
// words in item 18 TYP/ when there is none.
AircraftType TypeOf(const std::string& field, const std::string& typeText) {
  if (!Trimmed(typeText).empty()) return {"ZZZZ", IcaoFreeText(typeText, "--type-text")};
  const std::string type = Upper(Without(field.substr(0, field.find('/')), " -"));
  if (type.empty()) throw ExportError("PLAN.DAT holds no aircraft type (field 3)");
  if (type == "ZZZZ")
    throw ExportError("aircraft type ZZZZ (PLAN.DAT field 3) has no designator: give the type in"
                      " words for TYP/ with --type-text (HOMEBUILT RV)");
  if (!AllAlnum(type) || type.size() > 4)
    throw ExportError("aircraft type " + Quoted(field) +
                      " (PLAN.DAT field 3): a type designator has at most 4 letters and digits"
                      " (PA28, C172); a type without one takes --type-text");
  return {type, ""};
}

std::string Wake(const std::string& option) {
  if (option.empty()) return "L";
  const std::string wake = Upper(option);
  if (wake == "L" || wake == "M" || wake == "H" || wake == "J") return wake;
  throw ExportError("--wake " + Quoted(option) + ": the wake category is L, M, H or J");
}

// HHMM with hours below `hourLimit`.
bool IsHhmm(const std::string& text, int hourLimit) {
  return DigitsOfLength(text, 4) && Number(text.substr(0, 2)) < hourLimit &&
         Number(text.substr(2)) < 60;
}

std::string DepartureTime(const std::string& option) {
  if (option.empty()) throw ExportError("--time is required: the departure time in UTC, HHMM");
  if (!IsHhmm(option, 24))
    throw ExportError("--time " + Quoted(option) + ": the departure time in UTC is HHMM (1400)");
  return option;
}

long DaysOf(int year, int month, int day) {
  return static_cast<long>(DaysFromCivil({year, month, day}));
}

std::string YymmddOf(long days) {
  const CalendarDate date = CivilFromDays(days);
  char text[64];
  std::snprintf(text, sizeof text, "%02d%02d%02d", date.year % 100, date.month, date.day);
  return text;
}

// Item 18 DOF/: the given date, or the next day the off-block time comes.
// Doc 4444 4.4.2.1.1: a plan is filed no more than 120 hours before the
// off-block time, and never after it.
std::string DateOfFlight(const std::string& option, const std::string& time,
                         const DateTime& now) {
  const long today = DaysOf(now.year, now.month, now.day);
  const long nowMinute = today * 1440 + now.hour * 60 + now.minute;
  const long timeOfDay = Number(time.substr(0, 2)) * 60 + Number(time.substr(2));
  if (option.empty()) return YymmddOf(today * 1440 + timeOfDay >= nowMinute ? today : today + 1);
  bool valid = DigitsOfLength(option, 6);
  long day = 0;
  if (valid) {
    const int year = 2000 + Number(option.substr(0, 2));
    const int month = Number(option.substr(2, 2));
    const int dayOfMonth = Number(option.substr(4, 2));
    valid = IsCalendarDate(year, month, dayOfMonth);
    if (valid) day = DaysOf(year, month, dayOfMonth);
  }
  if (!valid) throw ExportError("--date " + Quoted(option) + ": the date of flight is YYMMDD");
  const long offBlock = day * 1440 + timeOfDay;
  const std::string now_text = YymmddOf(today) + " " + FourDigits(now.hour * 100 + now.minute);
  if (offBlock < nowMinute)
    throw ExportError("--date " + option + " --time " + time + " is past (it is " + now_text +
                      " UTC): a flight plan is filed before its off-block time");
  if (offBlock - nowMinute > 120 * 60)
    throw ExportError("--date " + option + " --time " + time +
                      " is more than 120 hours ahead (it is " + now_text +
                      " UTC): a flight plan is filed at most 120 hours before its off-block time");
  return option;
}

// Item 15 cruising level: VFR under visual rules, else the US form of
// IcaoLevel.
std::string Level(const std::string& option, const std::string& rules) {
  const std::string level = Upper(option);
  if (rules == "I" && (level.empty() || level == "VFR"))
    throw ExportError(
        "--level is required under IFR: A055 for 5,500 ft, F180 for flight level 180");
  if (level.empty() || level == "VFR") return "VFR";
  return IcaoLevel(option, rules, "--level");
}

std::string Speed(float trueAirspeed) {
  const long knots = std::isfinite(trueAirspeed) ? std::lround(trueAirspeed) : 0;
  if (knots < 1 || knots > 9999)
    throw ExportError("the flight log's true airspeed cannot be filed (it must be 1 to 9999 kt)");
  return "N" + FourDigits(knots);
}

std::string ElapsedTime(float totalTime) {
  // Hours + minutes / 100, as the log keeps it: 1.35 is 1 h 35 min.
  const long hundredths = std::isfinite(totalTime) ? std::lround(totalTime * 100.0f) : -1;
  const long minutes = hundredths / 100 * 60 + hundredths % 100;
  if (hundredths < 0 || minutes > 99 * 60 + 59)
    throw ExportError("the flight log's total time cannot be filed as HHMM");
  return FourDigits(minutes / 60 * 100 + minutes % 60);
}

// An aerodrome of items 13 and 16: its ICAO identifier when it is an
// airport of the shipped database with one, else ZZZZ with the identifier
// and position for item 18.
struct Aerodrome {
  std::string code;
  std::string detail;  // for DEP/, DEST/, ALTN/ when the code is ZZZZ
};

// `role` names the item in the refusal: "the departure (item 13)".
Aerodrome AerodromeOf(const ExportPoint& point, const std::optional<AirportFactsTable>& facts,
                      const std::string& role) {
  if (FplIdentityFor(point).kind == FplKind::Vor)
    throw ExportError(role + " " + point.ident + " (" + point.name +
                      ") is a VOR: an aerodrome goes there");
  const AirportFacts* shipped = facts ? FindByFaaId(*facts, point.ident, point.state) : nullptr;
  if (shipped && shipped->icaoId.size() == 4 && AllAlnum(shipped->icaoId))
    return {Upper(shipped->icaoId), ""};
  const FplIdentity id = FplIdentityFor(point);
  return {"ZZZZ", Joined({IcaoPlainWords(point.ident), IcaoPosition(point.lat, point.lon)})};
}

// The points item 15 flies over, as it names them: a VOR by its
// identifier, anything else by its position.
std::vector<IcaoRoutePoint> RoutePoints(const ExportRoute& route) {
  std::vector<IcaoRoutePoint> points;
  for (std::size_t i = 1; i + 1 < route.points.size(); ++i) {
    const ExportPoint& p = route.points[i];
    const FplIdentity id = FplIdentityFor(p);
    points.push_back(
        {id.kind == FplKind::Vor ? id.identifier : IcaoPosition(p.lat, p.lon), p.ident});
  }
  return points;
}

bool SamePoint(const ExportPoint& a, const ExportPoint& b) {
  return Upper(a.ident) == Upper(b.ident) && Upper(a.state) == Upper(b.state);
}

std::string Entry(std::string_view indicator, const std::string& text) {
  return text.empty() ? "" : std::string(indicator) + text;
}

}  // namespace

std::string IcaoPosition(double latNorth, double lonEast) {
  const long lat = WholeMinutes(latNorth);
  const long lon = WholeMinutes(lonEast);
  char text[64];
  std::snprintf(text, sizeof text, "%02ld%02ld%c%03ld%02ld%c", lat / 60, lat % 60,
                latNorth < 0 && lat != 0 ? 'S' : 'N', lon / 60, lon % 60,
                lonEast < 0 && lon != 0 ? 'W' : 'E');
  return text;
}

std::string IcaoMessage(const IcaoFlight& flight, const IcaoRequest& request,
                        std::vector<std::string>* warnings) {
  const FlightPlanRecord& plan = flight.plan;
  const std::string rules = FlightRules(plan.flightRules);
  const std::string typeOfFlight = TypeOfFlight(plan.flightRules);
  const std::string id = Identification(plan.aircraftId);
  const AircraftType type = TypeOf(plan.aircraftType, request.typeText);
  const std::string wake = Wake(request.wake);
  const IcaoEquipment equipment = CheckedEquipment(request.equipment, request.pbn, request.nav,
                                                     request.com, request.dat, request.sur);
  const std::string time = DepartureTime(request.time);
  const std::string level = Level(request.level, rules);
  const std::string date = DateOfFlight(request.date, time, flight.nowUtc);
  const std::string remarks = IcaoFreeText(request.remarks, "--remarks");
  if (flight.route.points.size() < 2) throw ExportError("the flight log holds no leg");
  const std::string route = IcaoRouteWithChanges(RoutePoints(flight.route), request.changes, rules);
  const std::string eet = ElapsedTime(flight.totalTime);
  const long eetMinutes = Number(eet.substr(0, 2)) * 60L + Number(eet.substr(2));
  const std::string code = request.code.empty() ? "" : IcaoAircraftAddress(request.code);
  const std::string boundaries = request.eet.empty() ? "" : IcaoElapsedTimes(request.eet, eetMinutes);

  // 14 CFR 99.11: a VFR flight into an ADIZ files DVFR, and its plan
  // gives where and when it enters.
  std::string adiz;
  if (typeOfFlight == "D") {
    if (request.adiz.empty())
      throw ExportError("a DVFR flight files its ADIZ entry point and time: give --adiz"
                        " POINT/HHMM (2630N07900W/1530, UTC)");
    adiz = IcaoAdizEntry(request.adiz, Number(time.substr(0, 2)) * 60L + Number(time.substr(2)),
                         eetMinutes);
  } else if (!request.adiz.empty()) {
    throw ExportError("--adiz belongs to a DVFR flight plan (14 CFR 99.11); PLAN.DAT's type of"
                      " flight is " + Upper(Trimmed(plan.flightRules)));
  }

  const ExportPoint& destinationPoint = flight.route.points.back();
  const Aerodrome departure =
      AerodromeOf(flight.route.points.front(), flight.facts, "the departure (item 13)");
  const Aerodrome destination =
      AerodromeOf(destinationPoint, flight.facts, "the destination (item 16)");
  if (flight.alternate2 && !flight.alternate)
    throw ExportError("--alternate2 is the second alternate: give --alternate first");
  std::vector<Aerodrome> alternates;
  for (const auto* alternate : {&flight.alternate, &flight.alternate2}) {
    if (!*alternate) continue;
    const std::string option = alternate == &flight.alternate ? "--alternate" : "--alternate2";
    if (SamePoint(**alternate, destinationPoint))
      throw ExportError(option + " " + (*alternate)->ident +
                        " is the destination: an alternate is another aerodrome");
    if (alternate == &flight.alternate2 && SamePoint(**alternate, *flight.alternate))
      throw ExportError("--alternate2 " + (*alternate)->ident + " is --alternate already");
    alternates.push_back(AerodromeOf(**alternate, flight.facts, option + " (item 16)"));
  }
  std::vector<std::string> alternateCodes, alternateDetails;
  for (const Aerodrome& a : alternates) {
    alternateCodes.push_back(a.code);
    alternateDetails.push_back(a.detail);
  }

  const std::string item19 =
      IcaoSupplementary(request, flight.fuelLog, plan, eetMinutes, rules == "I", warnings);

  // Doc 4444 Appendix 2: the item 18 indicators in their defined order.
  const std::string item18 = Joined({
      Entry("PBN/", equipment.pbn),
      Entry("NAV/", equipment.nav),
      Entry("COM/", equipment.com),
      Entry("DAT/", equipment.dat),
      Entry("SUR/", equipment.sur),
      Entry("DEP/", departure.detail),
      Entry("DEST/", destination.detail),
      "DOF/" + date,
      Entry("EET/", boundaries),
      Entry("TYP/", type.typ),
      Entry("CODE/", code),
      Entry("ALTN/", Joined(alternateDetails)),
      Entry("RMK/", Joined({adiz, remarks})),
  });
  std::string message = "(FPL-" + id + "-" + rules + typeOfFlight + "\n";
  message += "-" + type.designator + "/" + wake + "-" + equipment.item10 + "\n";
  message += "-" + departure.code + time + "\n";
  message += "-" + Speed(flight.trueAirspeed) + level + " " + route + "\n";
  message += "-" + Joined({destination.code + eet, Joined(alternateCodes)}) + "\n";
  message += "-" + item18 + ")\n";
  message += "\n" + item19 + "\n";
  return message;
}

IcaoFiling IcaoDocument(DosFiles& files, const std::string& dataPath, const std::string& logName,
                        const IcaoRequest& request, const Clock& utc) {
  IcaoFlight flight;
  try {
    LoadPlanFile(files, flight.plan);
  } catch (const Failure& failure) {
    if (failure.errorNumber == err::kFileNotFound)
      throw NotInWorkingFolder(files, std::string(kPlanFileName),
                               "save the flight-plan defaults first");
    if (failure.errorNumber == err::kInputPastEnd)
      throw ExportError(std::string(kPlanFileName) + " holds fewer than its eight fields");
    throw ExportError(std::string(kPlanFileName) + " cannot be read (error " +
                      std::to_string(failure.errorNumber) + ")");
  }
  const RouteTables log = ReadSavedLog(files, logName);
  flight.route = RouteOfLog(files, dataPath, logName, log);
  flight.trueAirspeed = log.logTrueAirspeed;
  flight.totalTime = log.cumTime[static_cast<std::size_t>(LegCount(log))];
  flight.fuelLog = LoggedFlightOf(log);
  flight.nowUtc = utc.Now();

  struct AlternateOption {
    const std::string& ident;
    const std::string& state;
    std::optional<ExportPoint>& point;
    const char* option;
    const char* stateOption;
  };
  const AlternateOption alternates[] = {
      {request.alternate, request.alternateState, flight.alternate, "--alternate",
       "--alternate-state"},
      {request.alternate2, request.alternate2State, flight.alternate2, "--alternate2",
       "--alternate2-state"},
  };
  for (const AlternateOption& a : alternates) {
    const std::string ident = Upper(Trimmed(a.ident));
    if (ident.empty()) {
      if (!a.state.empty())
        throw ExportError(std::string(a.stateOption) + " without " + a.option);
      continue;
    }
    if (ident == "ZZZZ")
      throw ExportError(std::string(a.option) +
                        " ZZZZ: give the alternate's identifier, so that ALTN/ can name it and"
                        " its position");
    // An identifier of the destination's state unless another is given,
    // else an ICAO identifier in whatever state: the look-up every tool
    // shares.
    const std::string state =
        a.state.empty() ? flight.route.points.back().state : Upper(Trimmed(a.state));
    try {
      a.point = LocateAirport(files, dataPath, ident, state, a.stateOption);
    } catch (const ExportError& e) {
      throw ExportError(std::string(a.option) + " " + ident + ": " + e.what());
    }
  }
  // The facts of the aerodromes the message names, and no others.
  std::vector<std::pair<std::string, std::string>> aerodromes = {
      {flight.route.points.front().ident, flight.route.points.front().state},
      {flight.route.points.back().ident, flight.route.points.back().state}};
  for (const std::optional<ExportPoint>* alternate : {&flight.alternate, &flight.alternate2})
    if (*alternate) aerodromes.emplace_back((*alternate)->ident, (*alternate)->state);
  const std::string factsName = AirportFactsFileName(dataPath);
  try {
    flight.facts = ReadAirportFacts(files, dataPath, aerodromes);
  } catch (const Failure& failure) {
    throw ExportError(factsName + " cannot be read (error " +
                      std::to_string(failure.errorNumber) + ")");
  } catch (const std::runtime_error& e) {
    throw ExportError(e.what());
  }
  IcaoFiling filing;
  filing.message = IcaoMessage(flight, request, &filing.warnings);
  const std::string bare = AirportFactsFileName("");
  const std::string warning = flight.facts ? CycleWarning(flight.facts->cycle, ToolToday()) : "";
  filing.note = flight.facts
                    ? "# ICAO identifiers from " + bare + ", FAA NASR cycle " + flight.facts->cycle +
                          (warning.empty() ? "" : ", " + warning)
                    : "# no " + bare +
                          " beside the waypoint database: every aerodrome is filed as ZZZZ with"
                          " its position";
  filing.notice = flight.route.notice;
  return filing;
}

}  // namespace qelvor::exporting
