#include "weightbalance/aircraft_file.h"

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
  RecordFile file(files, kAircraftFile, static_cast<int>(kAircraftRecordLength));
  const std::string empty = EmptySlotImage();
  for (long n = 1; n <= kAircraftSlots; ++n) file.Write(n, empty);
  std::string first = empty;
  first.replace(0, kAircraftNameWidth, "NEW       ");
  file.Write(1, first);
  file.Close();
}

}  // namespace qelvor
