// The field reader over a waypoint state file, the lookup over it and the
// listing copy built from it: the records read one after another and the
// lookup agree on every record, a failure is one of the listed errors,
// never a read past the data, and the copy read back record by record
// gives the file's records, each cut or padded to its column; a file the
// copy cannot be made of leaves the old copy and its marker as they were;
// the sort of it loses no field and no byte behind a Ctrl-Z.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "disk/listing_copy.h"
#include "disk/state_file.h"
#include "disk/waypoint_sort.h"
#include "fuzz_support.h"
#include "shell/numbers.h"
#include "platform/failure.h"
#include "route/waypoint_files.h"
#include "shell/fields.h"

using qelvor::Failure;
using qelvor::WaypointRecord;
using qelvor::WaypointTexts;

namespace {

constexpr const char* kOldCopy = "an older copy";

// FZ.FIL's records into `records`; the error number of the failure that
// stopped the reading, 0 when none did.
int ReadFuzzedFile(qelvor::DosFiles& files, std::vector<WaypointTexts>& records) {
  try {
    records = qelvor::ReadStateFile(files, "FZ.FIL");
  } catch (const Failure& f) {
    return f.errorNumber;
  }
  return 0;
}

void CheckListingCopy(qelvor::DosFiles& files, const std::string& bytes) {
  auto& dir = qelvor::fuzzing::Directory();
  dir.Put(qelvor::kListingCopyName, kOldCopy);
  std::vector<WaypointTexts> records;
  const int failure = ReadFuzzedFile(files, records);
  std::string marker = "XX.FIL";
  try {
    FUZZ_CHECK(qelvor::MakeListingCopy(files, "", "FZ.FIL", marker));
    FUZZ_CHECK(failure == 0);
  } catch (const Failure& f) {
    FUZZ_CHECK(f.errorNumber == failure && (failure == 62 || failure == 6));
    FUZZ_CHECK(marker == "XX.FIL");
    FUZZ_CHECK(files.ReadFile(qelvor::kListingCopyName) == kOldCopy);
    return;
  }
  FUZZ_CHECK(marker.empty());
  FUZZ_CHECK(!bytes.empty());
  const std::string copy = files.ReadFile(qelvor::kListingCopyName);
  FUZZ_CHECK(copy.size() == records.size() * qelvor::kListingRecordLength);
  for (std::size_t n = 0; n < records.size(); ++n) {
    const WaypointTexts back = qelvor::ParseListingRecord(
        std::string_view(copy).substr(n * qelvor::kListingRecordLength, qelvor::kListingRecordLength));
    const WaypointTexts& r = records[n];
    using qelvor::numbers::TextField;
    FUZZ_CHECK(back.ident == TextField(r.ident, 5) && back.name == TextField(r.name, 25));
    FUZZ_CHECK(back.latDeg == TextField(r.latDeg, 4) && back.latMin == TextField(r.latMin, 4));
    FUZZ_CHECK(back.lonDeg == TextField(r.lonDeg, 4) && back.lonMin == TextField(r.lonMin, 4));
    FUZZ_CHECK(back.variation == TextField(r.variation, 4));
    FUZZ_CHECK(back.frequency == TextField(r.frequency, 8));
    FUZZ_CHECK(copy[n * qelvor::kListingRecordLength + 58] == '\r');
  }
  // A copy already made of this file is not made again.
  marker = "FZ.FIL";
  dir.Put(qelvor::kListingCopyName, kOldCopy);
  FUZZ_CHECK(!qelvor::MakeListingCopy(files, "", "FZ.FIL", marker));
  FUZZ_CHECK(files.ReadFile(qelvor::kListingCopyName) == kOldCopy);
}

// The sort keeps every record field for field and every byte from the
// first Ctrl-Z on; a file it cannot read fails as the reader does and
// stays as it was.
void CheckSort(qelvor::DosFiles& files, const std::string& bytes) {
  auto& dir = qelvor::fuzzing::Directory();
  dir.Put("FZ.FIL", bytes);
  std::vector<WaypointTexts> records;
  const int failure = ReadFuzzedFile(files, records);
  std::string marker = "FZ.FIL";
  try {
    FUZZ_CHECK(qelvor::SortStateFile(files, "", "FZ", marker) == records.size());
    FUZZ_CHECK(failure == 0);
  } catch (const Failure& f) {
    FUZZ_CHECK(f.errorNumber == failure);
    FUZZ_CHECK(files.ReadFile("FZ.FIL") == bytes);
    return;
  }
  FUZZ_CHECK(marker.empty());
  const std::string sorted = files.ReadFile("FZ.FIL");
  const std::string hidden = bytes.substr(std::min(bytes.find(qelvor::kCtrlZ), bytes.size()));
  FUZZ_CHECK(sorted.size() >= hidden.size() &&
             sorted.compare(sorted.size() - hidden.size(), hidden.size(), hidden) == 0);
  qelvor::ExchangeSort(records);
  const std::vector<WaypointTexts> back = qelvor::ReadStateFile(files, "FZ.FIL");
  FUZZ_CHECK(back.size() == records.size());
  for (std::size_t n = 0; n < back.size(); ++n) {
    FUZZ_CHECK(qelvor::StateFileBytes({back[n]}) == qelvor::StateFileBytes({records[n]}));
    FUZZ_CHECK(back[n].name == records[n].name && back[n].frequency == records[n].frequency);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  auto& dir = qelvor::fuzzing::Directory();
  dir.Put("FZ.FIL", bytes);
  qelvor::DosFiles files = dir.Files();

  // The records as a listing reads them, up to the first failure.
  qelvor::FieldReader reader(bytes);
  std::set<std::string> seen;
  int failure = 0;
  try {
    int records = 0;
    while (!reader.AtEnd()) {
      const WaypointRecord record = qelvor::ReadWaypointRecord(reader);
      FUZZ_CHECK(++records <= static_cast<int>(size) + 1);
      if (!seen.insert(record.ident).second) continue;
      // The first record with this identifier is the one the lookup finds.
      const std::optional<WaypointRecord> found =
          qelvor::LookupWaypoint(files, "", record.ident, "FZ");
      FUZZ_CHECK(found.has_value());
      FUZZ_CHECK(found->name == record.name && found->frequency == record.frequency);
      FUZZ_CHECK(found->latDeg == record.latDeg && found->lonMin == record.lonMin);
    }
  } catch (const Failure& f) {
    failure = f.errorNumber;
    FUZZ_CHECK(failure == 62 || failure == 6);
  }

  // An identifier no record has: not found, or a listed failure where the
  // sequential read failed too. The lookup does not read the numbers of the
  // records it passes over, so a number too large there (6) may show as the
  // file ending inside a record further on (62).
  std::string absent = "\x01NONE";
  while (seen.contains(absent)) absent += '+';
  try {
    const bool found = qelvor::LookupWaypoint(files, "", absent, "FZ").has_value();
    FUZZ_CHECK(!found || failure != 0);
  } catch (const Failure& f) {
    FUZZ_CHECK(failure != 0 && (f.errorNumber == 62 || f.errorNumber == 6));
  }
  CheckListingCopy(files, bytes);
  CheckSort(files, bytes);
  return 0;
}
