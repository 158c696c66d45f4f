#include "disk/state_file.h"

#include <utility>

#include "disk/file_names.h"

namespace qelvor {

std::vector<WaypointTexts> StateFileRecords(std::string bytes) {
  FieldReader reader(std::move(bytes));
  std::vector<WaypointTexts> records;
  do {
    records.push_back(ReadWaypointTexts(reader));
  } while (!reader.AtEnd());
  return records;
}

std::vector<WaypointTexts> ReadStateFile(const DosFiles& files, const std::string& dosPath) {
  CheckNameLengths(dosPath);
  return StateFileRecords(ReadStateFileBytes(files, dosPath));
}

std::string StateFileBytes(const std::vector<WaypointTexts>& records) {
  FieldWriter writer;
  for (const WaypointTexts& t : records) {
    for (const std::string* field : FieldsInFileOrder(t)) writer.TextAsRead(*field);
    writer.EndLine();
  }
  return writer.Bytes();
}

}  // namespace qelvor
