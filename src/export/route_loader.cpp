#include "export/route_loader.h"

#include <optional>
#include <vector>

#include "platform/failure.h"
#include "shell/configuration.h"
#include "shell/fields.h"

namespace qelvor::exporting {
namespace {

constexpr int kFieldsPerLine = 17;

// The log's lines without their line ends; the text ends at a Ctrl-Z.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : TextBeforeEof(bytes)) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!line.empty()) lines.push_back(line);
  while (!lines.empty() && lines.back().find_first_not_of(" \r") == std::string::npos)
    lines.pop_back();
  return lines;
}

int CountFields(const std::string& line) {
  int fields = 1;
  for (char c : line) fields += c == ',';
  return fields;
}

struct LogLine {
  std::string fromIdent, fromState, toIdent, toState;
  ExportLeg leg;
};

LogLine ParseLine(const std::string& line) {
  FieldReader reader(line);
  LogLine out;
  reader.ReadNumber();  // the waypoint count, rewritten on retrieval anyway
  out.fromIdent = reader.ReadText();
  out.fromState = reader.ReadText();
  out.toIdent = reader.ReadText();
  out.toState = reader.ReadText();
  out.leg.tc = reader.ReadNumber();
  out.leg.dist = reader.ReadNumber();
  reader.ReadNumber();  // time
  reader.ReadNumber();  // fuel
  reader.ReadText();    // the two frequencies
  reader.ReadText();
  out.leg.mc = reader.ReadNumber();
  return out;
}

std::string Why(const Failure& failure) {
  switch (failure.errorNumber) {
    case 53: return "not found";
    case 64: return "not a valid file name";
    case 71: return "its drive is not mapped (set QELVOR_DRIVE_x) or not there";
    case 70: return "access denied";
    case 62: return "it ends inside a record";
    case 6: return "a number in it is too large";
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
  return PointFromRecord(record->ident, state, *record);
}

}  // namespace

ExportRoute LoadRoute(const DosFiles& files, const std::string& dataPath,
                      const std::string& logName) {
  std::string bytes;
  try {
    bytes = files.ReadFile(logName);
  } catch (const Failure& failure) {
    throw ExportError("flight log " + logName + ": " + Why(failure));
  }
  const std::vector<std::string> lines = Lines(bytes);
  if (lines.empty()) throw ExportError("flight log " + logName + " holds no leg");

  ExportRoute route;
  route.name = logName;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int fields = CountFields(lines[i]);
    if (fields < kFieldsPerLine)
      throw ExportError("flight log " + logName + ", line " + std::to_string(i + 1) + ": " +
                        std::to_string(fields) + " fields, a leg has 17");
    LogLine line;
    try {
      line = ParseLine(lines[i]);
    } catch (const Failure& failure) {
      throw ExportError("flight log " + logName + ", line " + std::to_string(i + 1) + ": " +
                        Why(failure));
    }
    if (i == 0) route.points.push_back(Locate(files, dataPath, line.fromIdent, line.fromState));
    route.points.push_back(Locate(files, dataPath, line.toIdent, line.toState));
    route.legs.push_back(line.leg);
  }
  return route;
}

std::string DataPathFromConfiguration(DosFiles& files) {
  Configuration config;
  try {
    if (!ReadConfigurationFile(files, config))
      throw ExportError("QELVOR.PRO is not in the current directory: run qelsetup first");
  } catch (const Failure& failure) {
    throw ExportError("QELVOR.PRO: " + Why(failure));
  }
  return DataPath(config);
}

}  // namespace qelvor::exporting
