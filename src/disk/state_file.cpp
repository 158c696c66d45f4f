#include "disk/state_file.h"

#include "disk/file_names.h"

namespace qelvor {

WaypointTexts ReadWaypointTexts(FieldReader& reader) {
  WaypointTexts t;
  t.ident = reader.ReadText();
  t.name = reader.ReadText();
  t.latDeg = reader.ReadText();
  t.latMin = reader.ReadText();
  t.lonDeg = reader.ReadText();
  t.lonMin = reader.ReadText();
  t.variation = reader.ReadText();
  t.frequency = reader.ReadText();
  return t;
}

std::vector<WaypointTexts> ReadStateFile(const DosFiles& files, const std::string& dosPath) {
  CheckNameLengths(dosPath);
  FieldReader reader(files.ReadFile(dosPath));
  std::vector<WaypointTexts> records;
  do {
    records.push_back(ReadWaypointTexts(reader));
  } while (!reader.AtEnd());
  return records;
}

std::string StateFileBytes(const std::vector<WaypointTexts>& records) {
  FieldWriter writer;
  for (const WaypointTexts& t : records) WriteWaypointLine(writer, t);
  return writer.Bytes();
}

}  // namespace qelvor
