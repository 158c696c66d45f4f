#include "disk/flight_log_files.h"

#include "disk/file_names.h"
#include "platform/files/dos_names.h"
#include "platform/failure.h"
#include "shell/fields.h"

namespace qelvor {

std::string FlightLogFileName(const RouteTables& route) {
  const auto last = static_cast<std::size_t>(LegCount(route) + 1);
  return (route.waypointIdent[1] + "-" + route.waypointIdent[last]).substr(0, 8);
}

std::string FlightLogBytes(const RouteTables& r) {
  FieldWriter w;
  for (int leg = 1; leg <= LegCount(r); ++leg) {
    const auto i = static_cast<std::size_t>(leg);
    w.Number(r.waypointCount);
    w.Text(r.waypointIdent[i]);
    w.Text(r.waypointState[i]);
    w.Text(r.waypointIdent[i + 1]);
    w.Text(r.waypointState[i + 1]);
    w.Number(r.legTrueCourse[i]);
    w.Number(r.legDistance[i]);
    w.Number(r.legTime[i]);
    w.Number(r.legFuel[i]);
    w.Text(r.waypointFreq[i]);
    w.Text(r.waypointFreq[i + 1]);
    w.Number(r.legMagCourse[i]);
    w.Number(r.cumDistance[i]);
    w.Number(r.cumTime[i]);
    w.Number(r.cumFuel[i]);
    w.Number(r.logTrueAirspeed);
    w.Text(r.groundSpeedText);
    w.EndLine();
  }
  return w.Bytes();
}

std::string SaveFlightLog(DosFiles& files, const RouteTables& route) {
  const std::string name = FlightLogFileName(route);
  // The DOS layer would take a separator in an identifier for a directory.
  if (!IsValidDosName(name)) throw Failure{err::kBadFileName};
  files.WriteFile(name, FlightLogBytes(route));
  return name;
}

void ReadFlightLog(std::string bytes, RouteTables& route) {
  // Read into a copy: a log that breaks off half-way leaves the route whole.
  RouteTables r = route;
  if (TextBeforeEof(bytes).size() > kMaxLogBytes) throw Failure{err::kInputPastEnd};
  FieldReader in(std::move(bytes));
  int line = 1;
  for (; !in.AtEnd(); ++line) {
    if (line > kMaxLogLines) throw Failure{err::kInputPastEnd};
    const auto i = static_cast<std::size_t>(line);
    r.waypointCount = in.ReadNumber();
    r.waypointIdent[i] = in.ReadText();
    r.waypointState[i] = in.ReadText();
    r.waypointIdent[i + 1] = in.ReadText();
    r.waypointState[i + 1] = in.ReadText();
    r.legTrueCourse[i] = in.ReadNumber();
    r.legDistance[i] = in.ReadNumber();
    r.legTime[i] = in.ReadNumber();
    r.legFuel[i] = in.ReadNumber();
    r.waypointFreq[i] = in.ReadText();
    r.waypointFreq[i + 1] = in.ReadText();
    r.legMagCourse[i] = in.ReadNumber();
    r.cumDistance[i] = in.ReadNumber();
    r.cumTime[i] = in.ReadNumber();
    r.cumFuel[i] = in.ReadNumber();
    r.logTrueAirspeed = in.ReadNumber();
    r.groundSpeedText = in.ReadText();
  }
  r.waypointCount = static_cast<float>(line);
  route = std::move(r);
}

void RetrieveFlightLog(const DosFiles& files, const std::string& name, RouteTables& route) {
  CheckNameLengths(name);
  ReadFlightLog(files.ReadFileStart(name, kMaxLogBytes + 1), route);
}

std::optional<std::string> DeleteTarget(const std::string& typed) {
  const std::string_view head = std::string_view(typed).substr(0, 6);
  if (head != "DELETE" && head != "delete") return std::nullopt;
  const std::size_t n = typed.size();
  // The last n - 7 characters: all that follows "DELETE" and one character.
  if (n >= 13 && n <= 15) return typed.substr(7);
  return typed;
}

}  // namespace qelvor
