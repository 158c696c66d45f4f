#include "route/waypoint_files.h"

#include "platform/failure.h"

#include <string_view>

namespace qelvor {
namespace {

// A number field is read up to its first blank (FieldReader::ReadNumber);
// what follows the blank would start the next field.
std::string_view AsReadBack(std::string_view numberText) {
  return numberText.substr(0, numberText.find(' '));
}

}  // namespace

std::string WaypointFileName(const std::string& dataPath, const std::string& state) {
  return dataPath + state + ".FIL";
}

WaypointRecord ReadWaypointRecord(FieldReader& reader) {
  WaypointRecord r;
  r.ident = reader.ReadText();
  r.name = reader.ReadText();
  r.latDeg = reader.ReadNumber();
  r.latMin = reader.ReadNumber();
  r.lonDeg = reader.ReadNumber();
  r.lonMin = reader.ReadNumber();
  r.variation = reader.ReadNumber();
  r.frequency = reader.ReadText();
  return r;
}

std::optional<WaypointRecord> LookupWaypoint(const DosFiles& files, const std::string& dataPath,
                                             const std::string& ident, const std::string& state) {
  // No state names no file: the pilot is told the file was not found, as
  // for any state without a database.
  if (state.empty()) throw Failure{err::kFileNotFound};
  // The whole file is read at once, so nothing stays open whatever fails
  // later in the scan.
  FieldReader reader(files.ReadFile(WaypointFileName(dataPath, state)));
  while (!reader.AtEnd()) {
    WaypointRecord record = ReadWaypointRecord(reader);
    if (record.ident == ident) return record;
  }
  return std::nullopt;
}

void AppendWaypoint(DosFiles& files, const std::string& dataPath, const std::string& state,
                    const WaypointTexts& texts, std::string& listingCopyOf) {
  listingCopyOf.clear();
  FieldWriter line;
  line.Text(texts.ident);
  line.Text(texts.name);
  line.Text(AsReadBack(texts.latDeg));
  line.Text(AsReadBack(texts.latMin));
  line.Text(AsReadBack(texts.lonDeg));
  line.Text(AsReadBack(texts.lonMin));
  line.Text(AsReadBack(texts.variation));
  line.Text(texts.frequency);
  line.EndLine();
  files.AppendText(WaypointFileName(dataPath, state), line.Bytes());
}

}  // namespace qelvor
