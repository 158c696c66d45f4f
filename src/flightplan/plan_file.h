#pragma once
// PLAN.DAT, the pilot's and the aircraft's standing details: one line of
// eight comma-separated fields in the current directory, read with the
// field rules of every data file of the main program.
//
//   1 type of flight   2 aircraft identification   3 aircraft type
//   4 aircraft colours 5 pilot's name              6 pilot's phone
//   7 full address (street, city, state)           8 aircraft home base

#include <cstddef>
#include <string>
#include <string_view>

#include "flightplan/flight_plan_record.h"

namespace qelvor {

class DosFiles;

/// Opened by its bare name: the current directory, not the data path.
inline constexpr std::string_view kPlanFileName = "PLAN.DAT";

/// The bytes of PLAN.DAT for the defaults screen's values: the eight fields
/// bare, one comma between them, CR LF at the end. A comma in a value
/// would shift every later field when the file is read back, so each is
/// written as a blank.
std::string PlanFileBytes(const FlightPlanDefaults& defaults);

/// Fills flightRules, aircraftId, aircraftType, aircraftColor, pilotName,
/// pilotPhone, pilotAddress and homeBase from the file's bytes. All eight
/// are read before any is taken: content with fewer fields throws
/// Failure 62 (read past the end) and leaves the record as it was.
void TakePlanFields(std::string content, FlightPlanRecord& plan);

/// The most PLAN.DAT may hold: eight short fields take a few hundred bytes.
inline constexpr std::size_t kMaxPlanFileBytes = 64 * 1024;

/// TakePlanFields on PLAN.DAT; a missing file throws Failure 53. A file
/// that is no regular file (a directory, device or FIFO) or holds more than
/// kMaxPlanFileBytes is not read: Failure 75, as for any file that cannot
/// be read, without waiting on a FIFO or filling the memory from a device.
void LoadPlanFile(DosFiles& files, FlightPlanRecord& plan);

/// Writes PLAN.DAT anew. The old file is replaced only once the new one is
/// complete, so a full or write-protected disk (61, 70) keeps the pilot's
/// previous defaults.
void SavePlanFile(DosFiles& files, const FlightPlanDefaults& defaults);

}  // namespace qelvor
