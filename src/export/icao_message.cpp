#include "export/icao_message.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <vector>

#include "disk/flight_log_files.h"
#include "export/route_loader.h"
#include "flightplan/plan_file.h"
#include "platform/shown_text.h"
#include "platform/failure.h"

namespace qelvor::exporting {
namespace {

std::string Upper(std::string_view text) {
  std::string out;
  for (char c : text) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool AllAlnum(std::string_view text) {
  for (char c : text)
    if (!IsAlnum(c)) return false;
  return true;
}

bool AllDigits(std::string_view text, std::size_t length) {
  if (text.size() != length) return false;
  for (char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

int Number(std::string_view digits) { return std::stoi(std::string(digits)); }

std::string Quoted(std::string_view text) { return "\"" + ShownText(text) + "\""; }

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

std::string Identification(const std::string& field) {
  const std::string id = Upper(Without(field, " -"));
  if (id.empty()) throw ExportError("PLAN.DAT holds no aircraft identification (field 2)");
  if (!AllAlnum(id))
    throw ExportError("aircraft identification " + Quoted(field) +
                      " (PLAN.DAT field 2) may hold only letters and digits");
  if (id.size() < 2 || id.size() > 7)
    throw ExportError("aircraft identification " + Quoted(field) + " (PLAN.DAT field 2) has " +
                      std::to_string(id.size()) + " letters and digits; the message takes 2 to 7");
  return id;
}

std::string TypeDesignator(const std::string& field) {
  const std::string type = Upper(Without(field.substr(0, field.find('/')), " -"));
  if (type.empty()) throw ExportError("PLAN.DAT holds no aircraft type (field 3)");
  if (!AllAlnum(type) || type.size() > 4)
    throw ExportError("aircraft type " + Quoted(field) +
                      " (PLAN.DAT field 3): a type designator has at most 4 letters and digits"
                      " (PA28, C172)");
  return type;
}

std::string Wake(const std::string& option) {
  if (option.empty()) return "L";
  const std::string wake = Upper(option);
  if (wake == "L" || wake == "M" || wake == "H" || wake == "J") return wake;
  throw ExportError("--wake " + Quoted(option) + ": the wake category is L, M, H or J");
}

std::string Equipment(const std::string& option) {
  if (option.empty())
    throw ExportError(
        "--equipment is required: the equipment and surveillance codes, as --equipment S/C");
  const std::string equipment = Upper(option);
  const std::size_t slash = equipment.find('/');
  const std::string_view codes = equipment;
  if (slash == std::string::npos || slash == 0 || slash + 1 == equipment.size() ||
      !AllAlnum(codes.substr(0, slash)) || !AllAlnum(codes.substr(slash + 1)))
    throw ExportError("--equipment " + Quoted(option) +
                      ": letters and digits, one \"/\" between equipment and surveillance (S/C)");
  return equipment;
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

std::string DateOfFlight(const std::string& option, const std::string& today) {
  if (option.empty()) return today;
  bool valid = AllDigits(option, 6);
  if (valid) {
    const int year = 2000 + Number(option.substr(0, 2));
    const int month = Number(option.substr(2, 2));
    const int day = Number(option.substr(4, 2));
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    valid = month >= 1 && month <= 12 && day >= 1 && day <= days[month - 1];
  }
  if (!valid) throw ExportError("--date " + Quoted(option) + ": the date of flight is YYMMDD");
  return option;
}

std::string Level(const std::string& option, const std::string& rules) {
  const std::string level = Upper(option);
  const bool altitude =
      level.size() == 4 && (level[0] == 'A' || level[0] == 'F') && AllDigits(level.substr(1), 3);
  if (rules == "I" && (level.empty() || level == "VFR"))
    throw ExportError(
        "--level is required under IFR: A055 for 5,500 ft, F085 for flight level 85");
  if (level.empty()) return "VFR";
  if (level == "VFR" || altitude) return level;
  throw ExportError("--level " + Quoted(option) +
                    ": VFR, A and three digits (hundreds of feet) or F and three digits");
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

std::string Remarks(const std::string& option, bool dvfr) {
  const std::string remarks = Upper(Trimmed(option));
  for (char c : remarks)
    if (!IsAlnum(c) && c != ' ')
      throw ExportError("--remarks: " + Quoted(std::string(1, c)) +
                        " cannot stand in the message; letters, digits and blanks only");
  if (dvfr) return remarks.empty() ? "DVFR" : "DVFR " + remarks;
  return remarks;
}

std::string Endurance(const std::string& option) {
  if (!option.empty() && !IsHhmm(option, 100))
    throw ExportError("--endurance " + Quoted(option) + ": the fuel endurance is HHMM (0430)");
  return option;
}

std::string PersonsOnBoard(const std::string& option) {
  if (option.empty()) return "";
  bool valid = option.size() <= 3;
  for (char c : option) valid = valid && IsDigit(c);
  if (!valid || Number(option) == 0)
    throw ExportError("--pob " + Quoted(option) + ": the persons on board, 1 to 999");
  return std::to_string(Number(option));
}

// An aerodrome of items 13 and 16: its ICAO code when the identifier makes
// one, else ZZZZ with the identifier and position for item 18.
struct Aerodrome {
  std::string code;
  std::string detail;  // for DEP/, DEST/, ALTN/ when the code is ZZZZ
};

Aerodrome AerodromeOf(const ExportPoint& point) {
  const FplIdentity id = FplIdentityFor(point);
  if (id.kind == FplKind::Airport) return {id.identifier, ""};
  return {"ZZZZ", id.identifier + " " + IcaoPosition(point.lat, point.lon)};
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

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!out.empty()) out += ' ';
    out += part;
  }
  return out;
}

std::string TodayUtc() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%02d%02d%02d", utc.tm_year % 100, utc.tm_mon + 1,
                utc.tm_mday);
  return text;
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
  const bool dvfr = Upper(Trimmed(plan.flightRules)) == "DVFR";
  const std::string id = Identification(plan.aircraftId);
  const std::string type = TypeDesignator(plan.aircraftType);
  const std::string wake = Wake(request.wake);
  const std::string equipment = Equipment(request.equipment);
  const std::string time = DepartureTime(request.time);
  const std::string level = Level(request.level, rules);
  const std::string date = DateOfFlight(request.date, flight.today);
  const std::string remarks = Remarks(request.remarks, dvfr);
  const std::string endurance = Endurance(request.endurance);
  const std::string pob = PersonsOnBoard(request.pob);
  if (flight.route.points.size() < 2) throw ExportError("the flight log holds no leg");

  const Aerodrome departure = AerodromeOf(flight.route.points.front());
  const Aerodrome destination = AerodromeOf(flight.route.points.back());
  Aerodrome alternate{flight.alternateCode, ""};
  if (flight.alternatePoint) alternate = AerodromeOf(*flight.alternatePoint);

  const std::string item18 = Joined({
      departure.detail.empty() ? "" : "DEP/" + departure.detail,
      destination.detail.empty() ? "" : "DEST/" + destination.detail,
      "DOF/" + date,
      alternate.detail.empty() ? "" : "ALTN/" + alternate.detail,
      remarks.empty() ? "" : "RMK/" + remarks,
  });
  std::string message = "(FPL-" + id + "-" + rules + "G\n";
  message += "-" + type + "/" + wake + "-" + equipment + "\n";
  message += "-" + departure.code + time + "\n";
  message += "-" + Speed(flight.trueAirspeed) + level + " " + RouteItem(flight.route) + "\n";
  message += "-" + Joined({destination.code + ElapsedTime(flight.totalTime), alternate.code}) +
             "\n";
  message += "-" + item18 + ")\n";

  const std::string colour = PlainWords(plan.aircraftColor);
  const std::string pilot = PlainWords(plan.pilotName);
  const std::string item19 = Joined({
      endurance.empty() ? "" : "E/" + endurance,
      pob.empty() ? "" : "P/" + pob,
      colour.empty() ? "" : "A/" + colour,
      pilot.empty() ? "" : "C/" + pilot,
  });
  if (!item19.empty()) message += "\n" + item19 + "\n";
  return message;
}

std::string IcaoDocument(DosFiles& files, const std::string& dataPath,
                         const std::string& logName, const IcaoRequest& request) {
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
  flight.today = TodayUtc();

  const std::string alternate = Upper(Trimmed(request.alternate));
  bool code = alternate.size() == 4;
  for (char c : alternate) code = code && std::isupper(static_cast<unsigned char>(c));
  if (code) {
    flight.alternateCode = alternate;
  } else if (!alternate.empty()) {
    // An identifier of the database, in the destination's state, where an
    // alternate is looked for first.
    const std::string state = flight.route.points.back().state;
    try {
      flight.alternatePoint = LocateWaypoint(files, dataPath, alternate, state);
    } catch (const ExportError& e) {
      throw ExportError("--alternate " + alternate + ": " + e.what() +
                        "; give its four-letter ICAO code instead");
    }
  }
  return IcaoMessage(flight, request);
}

}  // namespace qelvor::exporting
