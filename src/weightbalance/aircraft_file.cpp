#include "weightbalance/aircraft_file.h"

#include <algorithm>
#include <cmath>

#include "platform/failure.h"

namespace qelvor {
namespace {

void WriteImage(DosFiles& files, float slot, const std::string& image) {
  const long n = SlotNumber(slot);
  RecordFile file(files, kAircraftFile, static_cast<int>(kAircraftRecordLength));
  file.Write(n, image);
  file.Close();
}

}  // namespace

long SlotNumber(float slot) {
  // nearbyint rounds in the default mode, to nearest with ties to even,
  // the rule of every implicit whole-number conversion; the record range
  // is wider than 16 bits, so the 16-bit conversion does not serve here.
  const float whole = std::nearbyint(slot);
  if (!(whole >= 1.0f && whole <= static_cast<float>(RecordFile::kMaxRecord)))
    throw Failure{err::kBadRecordNumber};
  return static_cast<long>(whole);
}

AircraftRecord ReadSlot(DosFiles& files, float slot) {
  const long n = SlotNumber(slot);
  RecordFile file(files, kAircraftFile, static_cast<int>(kAircraftRecordLength));
  return DecodeAircraftRecord(file.Read(n));
}

std::vector<AircraftRecord> ReadSlotList(DosFiles& files) {
  RecordFile file(files, kAircraftFile, static_cast<int>(kAircraftRecordLength));
  std::vector<AircraftRecord> slots;
  slots.reserve(kAircraftSlots);
  for (long n = 1; n <= kAircraftSlots; ++n) slots.push_back(DecodeAircraftRecord(file.Read(n)));
  return slots;
}

void WriteSlot(DosFiles& files, float slot, const AircraftRecord& record) {
  WriteImage(files, slot, EncodeAircraftRecord(record));
}

void ClearSlot(DosFiles& files, float slot) { WriteImage(files, slot, EmptySlotImage()); }

void ResetAircraftFile(DosFiles& files) {
  // The whole new file is made in memory and takes the old one's place in
  // one step: a full disk or a kill part-way through then leaves every
  // aircraft of the old file, never half of them and no "NEW" slot.
  std::string old;
  try {
    old = files.ReadFile(kAircraftFile);
  } catch (const Failure& failure) {
    if (failure.errorNumber != err::kFileNotFound) throw;
  }
  const std::string empty = EmptySlotImage();
  std::string bytes;
  bytes.reserve(std::max(old.size(), kAircraftSlots * kAircraftRecordLength));
  for (long n = 1; n <= kAircraftSlots; ++n) bytes += empty;
  bytes.replace(0, kAircraftNameWidth, "NEW       ");
  if (old.size() > bytes.size()) bytes.append(old, bytes.size());
  files.WriteFile(kAircraftFile, bytes);
}

}  // namespace qelvor
