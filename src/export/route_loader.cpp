#include "export/route_loader.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "disk/flight_log_files.h"
#include "platform/failure.h"
#include "route/airport_facts.h"
#include "route/airport_lookup.h"
#include "shell/configuration.h"
#include "shell/numbers.h"

namespace qelvor::exporting {
namespace {

std::string Why(const Failure& failure) {
  switch (failure.errorNumber) {
    case 53: return "not found";
    case 64: return "not a valid file name";
    case 71: return "its drive is not mapped (set QELVOR_DRIVE_x) or not there";
    case 70: return "access denied";
    case 75: return "it is no file to read (a folder, a pipe or a device)";
    case 76: return "its folder is not there";
    case 57: return "the disk gave a read error";
    case 62: return "it ends inside a record";
    case 6: return "a number in it is too large";
    case 7: return "it is too large to be read";
    default: return "it cannot be read (error " + std::to_string(failure.errorNumber) + ")";
  }
}

ExportPoint Locate(const DosFiles& files, const std::string& dataPath, const std::string& ident,
                   const std::string& state) {
  std::optional<WaypointRecord> record;
  try {
    record = FindWaypoint(files, dataPath, ident, state);
  } catch (const Failure& failure) {
    throw ExportError("waypoint database " + WaypointFileName(dataPath, state) + ": " +
                      Why(failure));
  }
  if (!record)
    throw ExportError("waypoint " + ident + " is not in the database of state " + state);
  // A record typed by hand may lie off the globe; no route is drawn from it.
  if (!PositionOnGlobe(*record))
    throw ExportError("waypoint " + ident + " of " + WaypointFileName(dataPath, state) +
                      " is off the globe (latitude " + numbers::NumberToText(record->latDeg) +
                      numbers::NumberToText(record->latMin) + "', longitude " +
                      numbers::NumberToText(record->lonDeg) +
                      numbers::NumberToText(record->lonMin) + "')");
  return PointFromRecord(record->ident, state, *record);
}

// The host folder a DOS name of the current directory stands in.
std::string FolderOf(const DosFiles& files, const std::string& name) {
  std::string folder = "the current directory";
  try {
    const std::string path = files.HostPath(name);
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos) folder = slash == 0 ? "/" : path.substr(0, slash);
  } catch (const Failure&) {
  }
  return folder;
}

std::string WorkingFolder(const DosFiles& files) { return FolderOf(files, "QELVOR.PRO"); }

}  // namespace

RouteTables ReadSavedLog(const DosFiles& files, const std::string& logName) {
  RouteTables log;
  try {
    RetrieveFlightLog(files, logName, log);
  } catch (const Failure& failure) {
    if (failure.errorNumber == err::kInputPastEnd)
      throw ExportError("flight log " + logName +
                        ": not a saved log (it breaks off inside a leg, holds more than " +
                        std::to_string(kMaxLogLines) + " legs or is longer than any save)");
    // A path that climbs out of the working folder's drive, or a folder
    // that is not there, names where the logs are looked for.
    if (failure.errorNumber == err::kPathNotFound)
      throw ExportError("flight log " + logName + ": its folder is not there; a log is named as" +
                        " the disk menu saved it in " + WorkingFolder(files) +
                        ", or by a path inside that folder");
    throw ExportError("flight log " + logName + ": " + Why(failure));
  }
  if (LegCount(log) == 0) throw ExportError("flight log " + logName + " holds no leg");
  return log;
}

ExportRoute RouteOfLog(const DosFiles& files, const std::string& dataPath,
                       const std::string& logName, const RouteTables& log) {
  ExportRoute route;
  route.name = logName;
  const int legs = LegCount(log);
  for (int i = 1; i <= legs + 1; ++i) {
    const auto n = static_cast<std::size_t>(i);
    route.points.push_back(Locate(files, dataPath, log.waypointIdent[n], log.waypointState[n]));
    if (i <= legs)
      route.legs.push_back({log.legTrueCourse[n], log.legDistance[n], log.legMagCourse[n]});
  }
  // The positions are what the facts name a cycle for; a database without
  // a readable facts file still gives its route, naming none.
  try {
    if (const std::optional<AirportFactsTable> facts = ReadAirportFactsCycles(files, dataPath)) {
      const CalendarDate today = ToolToday();
      route.cycles = CyclesSentence(*facts, today);
      route.notice = CycleNotice(*facts, today);
    }
  } catch (const Failure&) {
  } catch (const std::runtime_error&) {
  }
  return route;
}

ExportRoute LoadRoute(const DosFiles& files, const std::string& dataPath,
                      const std::string& logName) {
  return RouteOfLog(files, dataPath, logName, ReadSavedLog(files, logName));
}

ExportPoint LocateWaypoint(const DosFiles& files, const std::string& dataPath,
                           const std::string& ident, const std::string& state) {
  return Locate(files, dataPath, ident, state);
}

ExportPoint LocateAirport(const DosFiles& files, const std::string& dataPath,
                          const std::string& ident, const std::string& state,
                          const std::string& stateOption) {
  std::optional<LocatedAirport> found;
  try {
    found = FindAirport(files, dataPath, ident, state);
  } catch (const Failure& failure) {
    throw ExportError("waypoint database " + WaypointFileName(dataPath, state) + ": " +
                      Why(failure));
  }
  if (found) return Locate(files, dataPath, found->record.ident, found->state);
  std::string message = "waypoint " + ident + " is not in the database of state " + state;
  const std::vector<std::string> states = OtherStatesWithAirport(files, dataPath, ident, state);
  if (!states.empty()) {
    message += "; the airport " + ident + " is in ";
    for (std::size_t i = 0; i < states.size(); ++i)
      message += (i == 0 ? "" : i + 1 == states.size() ? " or " : ", ") + states[i];
    message += ": give " + stateOption + " " + states.front();
  }
  throw ExportError(message);
}

ExportError NotInWorkingFolder(const DosFiles& files, const std::string& name,
                               const std::string& advice) {
  return ExportError(name + " is not in " + FolderOf(files, name) + ": " + advice);
}

std::string DataPathFromConfiguration(DosFiles& files) {
  Configuration config;
  try {
    if (!ReadConfigurationFile(files, config))
      throw NotInWorkingFolder(files, "QELVOR.PRO", "run qelsetup first");
  } catch (const Failure& failure) {
    throw ExportError("QELVOR.PRO: " + Why(failure));
  }
  return DataPath(config);
}

}  // namespace qelvor::exporting
