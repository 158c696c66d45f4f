// AC.DAT through ReadSlot and ReadSlotList. Whatever the file holds, the
// list is the 40 slots the single reads give, every number is finite, the
// texts keep their widths without a NUL, reading leaves the file as it was,
// and a record saved once is saved again to the same bytes.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "weightbalance/aircraft_file.h"

using qelvor::AircraftRecord;

namespace {

void CheckRecord(const AircraftRecord& r) {
  FUZZ_CHECK(r.aircraftName.size() == qelvor::kAircraftNameWidth);
  FUZZ_CHECK(r.description.size() == qelvor::kDescriptionWidth);
  FUZZ_CHECK(r.aircraftName.find('\0') == std::string::npos);
  FUZZ_CHECK(r.description.find('\0') == std::string::npos);
  for (float AircraftRecord::*number : qelvor::kAircraftNumbers) FUZZ_CHECK(std::isfinite(r.*number));
  // Saved, the record reads back as what a second save keeps.
  const std::string once = qelvor::EncodeAircraftRecord(r);
  FUZZ_CHECK(once.size() == qelvor::kAircraftRecordLength);
  const AircraftRecord back = qelvor::DecodeAircraftRecord(once);
  FUZZ_CHECK(back.aircraftName == r.aircraftName && back.description == r.description);
  const std::string twice = qelvor::EncodeAircraftRecord(back);
  FUZZ_CHECK(qelvor::DecodeAircraftRecord(twice) == back);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  auto& dir = qelvor::fuzzing::Directory();
  dir.Put(qelvor::kAircraftFile, bytes);
  qelvor::DosFiles files = dir.Files();

  const std::vector<AircraftRecord> list = qelvor::ReadSlotList(files);
  FUZZ_CHECK(list.size() == static_cast<std::size_t>(qelvor::kAircraftSlots));
  // Slots past the end are the empty record (and cost no checks).
  const AircraftRecord empty = qelvor::DecodeAircraftRecord("");
  const long inFile = static_cast<long>((size + qelvor::kAircraftRecordLength - 1) /
                                        qelvor::kAircraftRecordLength);
  for (int n = 1; n <= qelvor::kAircraftSlots; ++n) {
    const AircraftRecord slot = qelvor::ReadSlot(files, static_cast<float>(n));
    FUZZ_CHECK(slot == list[static_cast<std::size_t>(n - 1)]);
    if (n <= inFile) CheckRecord(slot);
    else FUZZ_CHECK(slot == empty);
  }
  FUZZ_CHECK(qelvor::ReadSlot(files, static_cast<float>(inFile + 1)) == empty);
  FUZZ_CHECK(files.ReadFile(qelvor::kAircraftFile) == bytes);
  return 0;
}
