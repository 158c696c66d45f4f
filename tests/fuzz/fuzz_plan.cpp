// PLAN.DAT read into the flight-plan record. Either all eight fields are
// taken and nothing else changes, or the read fails with the end-of-file
// error and the record is as it was; the file read through the DOS layer
// gives what its bytes give; the defaults written from what was read are
// read back to the same fields.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "flightplan/plan_file.h"
#include "fuzz_support.h"
#include "platform/failure.h"

using qelvor::FlightPlanRecord;

namespace {

FlightPlanRecord Marked() {
  FlightPlanRecord p;
  std::string* all[] = {&p.flightRules,   &p.aircraftId,   &p.aircraftType,  &p.trueAirspeed,
                        &p.departurePoint, &p.proposedTime, &p.route,         &p.cruiseAltitude,
                        &p.destination,   &p.eteHours,     &p.eteMinutes,    &p.remarks,
                        &p.fuelHours,     &p.fuelMinutes,  &p.alternate1,    &p.alternate2,
                        &p.pilotName,     &p.pilotPhone,   &p.pilotAddress,  &p.homeBase,
                        &p.numberAboard,  &p.aircraftColor, &p.destinationPhone};
  int n = 0;
  for (std::string* field : all) *field = "\x7f" + std::to_string(++n);
  return p;
}

bool Same(const FlightPlanRecord& a, const FlightPlanRecord& b) {
  return a.flightRules == b.flightRules && a.aircraftId == b.aircraftId &&
         a.aircraftType == b.aircraftType && a.trueAirspeed == b.trueAirspeed &&
         a.departurePoint == b.departurePoint && a.proposedTime == b.proposedTime &&
         a.route == b.route && a.cruiseAltitude == b.cruiseAltitude &&
         a.destination == b.destination && a.eteHours == b.eteHours &&
         a.eteMinutes == b.eteMinutes && a.remarks == b.remarks && a.fuelHours == b.fuelHours &&
         a.fuelMinutes == b.fuelMinutes && a.alternate1 == b.alternate1 &&
         a.alternate2 == b.alternate2 && a.pilotName == b.pilotName &&
         a.pilotPhone == b.pilotPhone && a.pilotAddress == b.pilotAddress &&
         a.homeBase == b.homeBase && a.numberAboard == b.numberAboard &&
         a.aircraftColor == b.aircraftColor && a.destinationPhone == b.destinationPhone;
}

// The eight fields PLAN.DAT holds, in file order.
std::array<std::string*, 8> FileFields(FlightPlanRecord& p) {
  return {&p.flightRules, &p.aircraftId,  &p.aircraftType, &p.aircraftColor,
          &p.pilotName,   &p.pilotPhone,  &p.pilotAddress, &p.homeBase};
}

// The eight fields of the file back into the record as the defaults screen
// would hold them (the address whole in the street line).
qelvor::FlightPlanDefaults AsDefaults(const FlightPlanRecord& p) {
  qelvor::FlightPlanDefaults d;
  d.flightType = p.flightRules;
  d.aircraftId = p.aircraftId;
  d.aircraftType = p.aircraftType;
  d.aircraftColors = p.aircraftColor;
  d.pilotName = p.pilotName;
  d.pilotPhone = p.pilotPhone;
  d.streetAddress = p.pilotAddress;
  d.homeBase = p.homeBase;
  return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const FlightPlanRecord before = Marked();
  FlightPlanRecord plan = before;
  try {
    qelvor::TakePlanFields(bytes, plan);
  } catch (const qelvor::Failure& failure) {
    FUZZ_CHECK(failure.errorNumber == 62);
    FUZZ_CHECK(Same(plan, before));
    return 0;
  }
  // The fields the file does not hold are untouched.
  FlightPlanRecord expected = plan;
  FlightPlanRecord original = before;
  const auto from = FileFields(original);
  const auto to = FileFields(expected);
  for (std::size_t i = 0; i < to.size(); ++i) *to[i] = *from[i];
  FUZZ_CHECK(Same(expected, before));

  auto& dir = qelvor::fuzzing::Directory();
  dir.Put(std::string(qelvor::kPlanFileName), bytes);
  qelvor::DosFiles files = dir.Files();
  FlightPlanRecord loaded = before;
  qelvor::LoadPlanFile(files, loaded);
  FUZZ_CHECK(Same(loaded, plan));

  // Written by the defaults screen and read again: the same fields, but
  // for what the writer does: commas become blanks, the address gains the
  // blanks before city and state, and blanks before the first character of
  // a field are never read. A field with a quote or a line end is not one
  // the writer can keep, so the round trip is asked only of the others.
  for (const std::string* field : FileFields(plan))
    if (field->find_first_of("\"\r\n\x1a") != std::string::npos) return 0;
  FlightPlanRecord back = before;
  qelvor::TakePlanFields(qelvor::PlanFileBytes(AsDefaults(plan)), back);
  FlightPlanRecord rewritten = plan;
  rewritten.pilotAddress += "  ";
  for (std::string* field : FileFields(rewritten)) {
    std::replace(field->begin(), field->end(), ',', ' ');
    field->erase(0, field->find_first_not_of(' ') == std::string::npos ? field->size()
                                                                        : field->find_first_not_of(' '));
  }
  FUZZ_CHECK(Same(back, rewritten));
  return 0;
}
