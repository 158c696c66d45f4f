#include "route/waypoint_files.h"

#include "platform/failure.h"

#include <initializer_list>
#include <string_view>

namespace qelvor {
namespace {

// A number field is read up to its first blank (FieldReader::ReadNumber);
// what follows the blank would start the next field.
std::string_view AsReadBack(std::string_view numberText) {
  return numberText.substr(0, numberText.find(' '));
}

// The seven fields after the identifier.
void ReadRestOfRecord(FieldReader& reader, WaypointRecord& r) {
  r.name = reader.ReadText();
  r.latDeg = reader.ReadDecimalNumber();
  r.latMin = reader.ReadDecimalNumber();
  r.lonDeg = reader.ReadDecimalNumber();
  r.lonMin = reader.ReadDecimalNumber();
  r.variation = reader.ReadDecimalNumber();
  r.frequency = reader.ReadText();
}

}  // namespace

std::string WaypointFileName(const std::string& dataPath, const std::string& state) {
  return dataPath + state + ".FIL";
}

WaypointRecord ReadWaypointRecord(FieldReader& reader) {
  WaypointRecord r;
  r.ident = reader.ReadText();
  ReadRestOfRecord(reader, r);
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
    // Only the identifier decides; the other fields of a record that is not
    // the one asked for are passed over unread.
    WaypointRecord record;
    record.ident = reader.ReadText();
    if (record.ident != ident) {
      reader.SkipText();
      for (int i = 0; i < 5; ++i) reader.SkipNumber();
      reader.SkipText();
      continue;
    }
    ReadRestOfRecord(reader, record);
    return record;
  }
  return std::nullopt;
}

void WriteWaypointLine(FieldWriter& writer, const WaypointTexts& t) {
  for (const std::string* field : {&t.ident, &t.name, &t.latDeg, &t.latMin, &t.lonDeg, &t.lonMin,
                                   &t.variation, &t.frequency})
    writer.Text(*field);
  writer.EndLine();
}

void AppendWaypoint(DosFiles& files, const std::string& dataPath, const std::string& state,
                    const WaypointTexts& texts, std::string& listingCopyOf) {
  listingCopyOf.clear();
  const WaypointTexts stored{texts.ident,
                             texts.name,
                             std::string(AsReadBack(texts.latDeg)),
                             std::string(AsReadBack(texts.latMin)),
                             std::string(AsReadBack(texts.lonDeg)),
                             std::string(AsReadBack(texts.lonMin)),
                             std::string(AsReadBack(texts.variation)),
                             texts.frequency};
  FieldWriter line;
  WriteWaypointLine(line, stored);
  files.AppendText(WaypointFileName(dataPath, state), line.Bytes());
}

}  // namespace qelvor
