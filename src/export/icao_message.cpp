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
#include "export/icao_text.h"
#include "export/route_loader.h"
#include "flightplan/plan_file.h"
#include "platform/failure.h"

namespace qelvor::exporting {
namespace {

using namespace icao;

bool AllDigits(std::string_view text, std::size_t length) {
  if (text.size() != length) return false;
  for (char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

int Number(std::string_view digits) { return std::stoi(std::string(digits)); }

std::string Without(std::string text, std::string_view drop) {
  std::erase_if(text, [&](char c) { return drop.find(c) != std::string_view::npos; });
  return text;
}

// A text of the file for item 19: what the message cannot carry ("/", "-",
// brackets, punctuation) becomes a blank, blanks run together.
std::string PlainWords(std::string_view text) {
  std::string out;
  for (char c : Upper(text)) {
    if (IsAlnum(c)) {
      out += c;
    } else if (!out.empty() && out.back() != ' ') {
      out += ' ';
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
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
  return AllDigits(text, 4) && Number(text.substr(0, 2)) < hourLimit &&
         Number(text.substr(2)) < 60;
}

std::string DepartureTime(const std::string& option) {
  if (option.empty()) throw ExportError("--time is required: the departure time in UTC, HHMM");
  if (!IsHhmm(option, 24))
    throw ExportError("--time " + Quoted(option) + ": the departure time in UTC is HHMM (1400)");
  return option;
}

// Days since 1970-01-01 of a civil date, and back.
long DaysOf(int year, int month, int day) {
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<long>(era) * 146097 + doe - 719468;
}

std::string YymmddOf(long days) {
  days += 719468;
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const long doe = days - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const long day = doy - (153 * mp + 2) / 5 + 1;
  const long month = mp < 10 ? mp + 3 : mp - 9;
  const long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  char text[64];
  std::snprintf(text, sizeof text, "%02ld%02ld%02ld", year % 100, month, day);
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
  bool valid = AllDigits(option, 6);
  long day = 0;
  if (valid) {
    const int year = 2000 + Number(option.substr(0, 2));
    const int month = Number(option.substr(2, 2));
    const int dayOfMonth = Number(option.substr(4, 2));
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    valid = month >= 1 && month <= 12 && dayOfMonth >= 1 && dayOfMonth <= days[month - 1];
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

// Item 15 cruising level: what a piston aircraft files, 1,000 ft to
// FL250 in either form, or VFR under visual rules.
std::string Level(const std::string& option, const std::string& rules) {
  const std::string level = Upper(option);
  const bool form =
      level.size() == 4 && (level[0] == 'A' || level[0] == 'F') && AllDigits(level.substr(1), 3);
  if (rules == "I" && (level.empty() || level == "VFR"))
    throw ExportError(
        "--level is required under IFR: A055 for 5,500 ft, F085 for flight level 85");
  if (level.empty()) return "VFR";
  if (level == "VFR") return level;
  if (!form)
    throw ExportError("--level " + Quoted(option) +
                      ": VFR, A and three digits (hundreds of feet) or F and three digits");
  const int hundreds = Number(level.substr(1));
  if (hundreds < 10 || hundreds > 250)
    throw ExportError("--level " + Quoted(option) +
                      ": the message takes 1,000 ft to flight level 250 (A010 to F250)");
  return level;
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

std::optional<double> PositiveNumber(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
      value <= 0)
    return std::nullopt;
  return value;
}

// Item 19 E/ (AIM 5-1-9: item 19 is part of every plan filed): given, or
// the usable fuel at the navigation log's flow, rounded down so that it
// never claims a minute more than the tanks hold.
std::string Endurance(const IcaoFlight& flight, const IcaoRequest& request) {
  if (!request.endurance.empty() && !request.usable.empty())
    throw ExportError("--endurance and --usable: give one of them");
  if (!request.flow.empty() && request.usable.empty())
    throw ExportError("--flow gives the endurance with --usable: give --usable GAL too");
  if (!request.endurance.empty()) {
    if (!IsHhmm(request.endurance, 100))
      throw ExportError("--endurance " + Quoted(request.endurance) +
                        ": the fuel endurance is HHMM (0430)");
    return request.endurance;
  }
  if (request.usable.empty())
    throw ExportError("item 19 needs the fuel endurance E/: give --endurance HHMM or --usable GAL");
  const std::optional<double> usable = PositiveNumber(request.usable);
  if (!usable)
    throw ExportError("--usable " + Quoted(request.usable) +
                      ": the usable fuel in gallons, a number above 0");
  FuelRequest fuel;
  fuel.usable = usable;
  if (!request.flow.empty()) {
    fuel.flow = PositiveNumber(request.flow);
    if (!fuel.flow)
      throw ExportError("--flow " + Quoted(request.flow) +
                        ": the fuel flow in gallons per hour, a number above 0");
  }
  const double flow = PlanFuel(flight.fuelLog, fuel).flow;
  // A hair below a whole minute through binary arithmetic is that minute.
  const double minutes = std::floor(*usable / flow * 60.0 + 1e-6);
  if (!(minutes <= 99 * 60 + 59))
    throw ExportError("--usable " + request.usable + " at " + Gallons(flow) +
                      " gal/h lasts 100 hours or more, past what E/ takes");
  const long whole = static_cast<long>(minutes);
  return FourDigits(whole / 60 * 100 + whole % 60);
}

std::string PersonsOnBoard(const std::string& option) {
  if (option.empty())
    throw ExportError("item 19 needs the persons on board P/: give --pob N");
  bool valid = option.size() <= 3;
  for (char c : option) valid = valid && IsDigit(c);
  if (!valid || Number(option) == 0)
    throw ExportError("--pob " + Quoted(option) + ": the persons on board, 1 to 999");
  return std::to_string(Number(option));
}

// An aerodrome of items 13 and 16: its ICAO identifier when it is an
// airport of the shipped database with one, else ZZZZ with the identifier
// and position for item 18.
struct Aerodrome {
  std::string code;
  std::string detail;  // for DEP/, DEST/, ALTN/ when the code is ZZZZ
};

Aerodrome AerodromeOf(const ExportPoint& point, const std::optional<AirportFactsTable>& facts) {
  const AirportFacts* shipped = facts ? FindByFaaId(*facts, point.ident, point.state) : nullptr;
  if (shipped && shipped->icaoId.size() == 4 && AllAlnum(shipped->icaoId))
    return {Upper(shipped->icaoId), ""};
  const FplIdentity id = FplIdentityFor(point);
  const std::string name = id.kind == FplKind::Vor ? id.identifier : PlainWords(point.ident);
  return {"ZZZZ", Joined({name, IcaoPosition(point.lat, point.lon)})};
}

std::string RouteItem(const ExportRoute& route) {
  std::string out = "DCT";
  for (std::size_t i = 1; i + 1 < route.points.size(); ++i) {
    const ExportPoint& p = route.points[i];
    const FplIdentity id = FplIdentityFor(p);
    out += " " + (id.kind == FplKind::Vor ? id.identifier : IcaoPosition(p.lat, p.lon)) + " DCT";
  }
  return out;
}

std::string Entry(std::string_view indicator, const std::string& text) {
  return text.empty() ? "" : std::string(indicator) + text;
}

// The airport of the facts whose ICAO identifier is `icaoId`, in any state.
const AirportFacts* ByIcaoId(const std::optional<AirportFactsTable>& facts,
                             const std::string& icaoId) {
  if (!facts) return nullptr;
  for (const AirportFacts& a : facts->airports)
    if (Upper(a.icaoId) == icaoId) return &a;
  return nullptr;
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

std::string IcaoMessage(const IcaoFlight& flight, const IcaoRequest& request) {
  const FlightPlanRecord& plan = flight.plan;
  const std::string rules = FlightRules(plan.flightRules);
  const std::string id = Identification(plan.aircraftId);
  const AircraftType type = TypeOf(plan.aircraftType, request.typeText);
  const std::string wake = Wake(request.wake);
  const IcaoEquipment equipment = CheckedEquipment(request.equipment, request.pbn, request.nav,
                                                     request.com, request.dat);
  const std::string time = DepartureTime(request.time);
  const std::string level = Level(request.level, rules);
  const std::string date = DateOfFlight(request.date, time, flight.nowUtc);
  const std::string remarks = IcaoFreeText(request.remarks, "--remarks");
  const std::string endurance = Endurance(flight, request);
  const std::string pob = PersonsOnBoard(request.pob);
  const std::string colour = IcaoFreeText(PlainWords(plan.aircraftColor), "PLAN.DAT's colours");
  const std::string pilot = IcaoFreeText(PlainWords(plan.pilotName), "PLAN.DAT's pilot");
  if (flight.route.points.size() < 2) throw ExportError("the flight log holds no leg");

  const Aerodrome departure = AerodromeOf(flight.route.points.front(), flight.facts);
  const Aerodrome destination = AerodromeOf(flight.route.points.back(), flight.facts);
  Aerodrome alternate;
  if (flight.alternate) alternate = AerodromeOf(*flight.alternate, flight.facts);

  // Doc 4444 Appendix 2: the item 18 indicators in their defined order.
  const std::string item18 = Joined({
      Entry("PBN/", equipment.pbn),
      Entry("NAV/", equipment.nav),
      Entry("COM/", equipment.com),
      Entry("DAT/", equipment.dat),
      Entry("DEP/", departure.detail),
      Entry("DEST/", destination.detail),
      "DOF/" + date,
      Entry("TYP/", type.typ),
      Entry("ALTN/", alternate.detail),
      Entry("RMK/", remarks),
  });
  std::string message = "(FPL-" + id + "-" + rules + TypeOfFlight(plan.flightRules) + "\n";
  message += "-" + type.designator + "/" + wake + "-" + equipment.item10 + "\n";
  message += "-" + departure.code + time + "\n";
  message += "-" + Speed(flight.trueAirspeed) + level + " " + RouteItem(flight.route) + "\n";
  message += "-" + Joined({destination.code + ElapsedTime(flight.totalTime), alternate.code}) +
             "\n";
  message += "-" + item18 + ")\n";
  const std::string item19 =
      Joined({"E/" + endurance, "P/" + pob, Entry("A/", colour), Entry("C/", pilot)});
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
  const std::string factsName = AirportFactsFileName(dataPath);
  try {
    flight.facts = ReadAirportFacts(files, dataPath);
  } catch (const Failure& failure) {
    throw ExportError(factsName + " cannot be read (error " +
                      std::to_string(failure.errorNumber) + ")");
  } catch (const std::runtime_error& e) {
    throw ExportError(e.what());
  }

  const std::string alternate = Upper(Trimmed(request.alternate));
  if (alternate == "ZZZZ")
    throw ExportError("--alternate ZZZZ: give the alternate's identifier, so that ALTN/ can name"
                      " it and its position");
  if (!alternate.empty()) {
    // An ICAO identifier of the facts, in whatever state; else an
    // identifier of the destination's state, where an alternate is looked
    // for first.
    const AirportFacts* byIcao = ByIcaoId(flight.facts, alternate);
    try {
      flight.alternate =
          byIcao ? LocateWaypoint(files, dataPath, byIcao->faaId, byIcao->state)
                 : LocateWaypoint(files, dataPath, alternate, flight.route.points.back().state);
    } catch (const ExportError& e) {
      throw ExportError("--alternate " + alternate + ": " + e.what() +
                        "; give an identifier of the database");
    }
  }
  IcaoFiling filing;
  filing.message = IcaoMessage(flight, request);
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
