// The field reader over a waypoint state file, and the lookup over it: the
// records read one after another and the lookup agree on every record, and
// a failure is one of the listed errors, never a read past the data.

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "fuzz_support.h"
#include "platform/failure.h"
#include "route/waypoint_files.h"
#include "shell/fields.h"

using qelvor::Failure;
using qelvor::WaypointRecord;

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

  // An identifier no record has: not found, or the failure the sequential
  // read met (the lookup need not read the numbers of records it skips).
  std::string absent = "\x01NONE";
  while (seen.contains(absent)) absent += '+';
  try {
    const bool found = qelvor::LookupWaypoint(files, "", absent, "FZ").has_value();
    FUZZ_CHECK(!found || failure != 0);
  } catch (const Failure& f) {
    FUZZ_CHECK(failure != 0 && f.errorNumber == failure);
  }
  return 0;
}
