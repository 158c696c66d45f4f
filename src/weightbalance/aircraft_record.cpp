#include "weightbalance/aircraft_record.h"

#include <algorithm>

#include "platform/failure.h"
#include "shell/numbers.h"

namespace qelvor {
namespace {

constexpr char kSlotEnd = '\r';

// Left-justified in exactly `width` characters.
void PutText(std::string& slot, std::size_t offset, std::string_view text, std::size_t width) {
  slot.replace(offset, width, numbers::TextField(text, static_cast<int>(width)));
}

}  // namespace

std::string EncodeNumberField(float value) {
  return numbers::TextField(numbers::NumberToTextWithin(value, kNumberFieldWidth),
                            static_cast<int>(kNumberFieldWidth));
}

float DecodeNumberField(std::string_view field) {
  try {
    return numbers::NumericValue(field);
  } catch (const Failure&) {
    // Only a damaged file holds a number beyond the float range: the
    // program never writes one. As garbage it reads as 0, so that one bad
    // slot cannot keep the slot list from showing the others.
    return 0.0f;
  }
}

std::string EncodeAircraftRecord(const AircraftRecord& record) {
  std::string slot(kAircraftRecordLength, ' ');
  PutText(slot, 0, record.aircraftName, kAircraftNameWidth);
  PutText(slot, kAircraftNameWidth, record.description, kDescriptionWidth);
  std::size_t offset = kFirstNumberOffset;
  for (float AircraftRecord::*number : kAircraftNumbers) {
    slot.replace(offset, kNumberFieldWidth, EncodeNumberField(record.*number));
    offset += kNumberFieldWidth;
  }
  slot[kAircraftRecordLength - 1] = kSlotEnd;
  return slot;
}

AircraftRecord DecodeAircraftRecord(std::string_view bytes) {
  std::string slot(bytes.substr(0, kAircraftRecordLength));
  slot.resize(kAircraftRecordLength, ' ');
  AircraftRecord record;
  record.aircraftName = slot.substr(0, kAircraftNameWidth);
  record.description = slot.substr(kAircraftNameWidth, kDescriptionWidth);
  // A NUL shows as a blank on the screen; held as one, it cannot come back
  // into the file as part of a name when the record is saved.
  for (std::string* text : {&record.aircraftName, &record.description})
    std::replace(text->begin(), text->end(), '\0', ' ');
  std::size_t offset = kFirstNumberOffset;
  for (float AircraftRecord::*number : kAircraftNumbers) {
    record.*number = DecodeNumberField(std::string_view(slot).substr(offset, kNumberFieldWidth));
    offset += kNumberFieldWidth;
  }
  return record;
}

std::string EmptySlotImage() {
  std::string slot(kAircraftRecordLength, ' ');
  for (std::size_t offset = kFirstNumberOffset; offset < kAircraftRecordLength - 1;
       offset += kNumberFieldWidth)
    slot[offset] = '0';
  slot[kAircraftRecordLength - 1] = kSlotEnd;
  return slot;
}

}  // namespace qelvor
