#pragma once

// The waypoint database: one text file per state in the data directory,
// named by the state abbreviation and ".FIL" (FL.FIL), one record of eight
// comma-separated fields per waypoint:
//
//   ident, name, latDeg, latMin, lonDeg, lonMin, variation, frequency
//
// Latitude north positive, longitude WEST positive, in degrees and minutes
// (a southern or western position carries the sign on both parts); the
// variation in degrees, west positive; the frequency free text. The lookup
// and the printed listing read a record with ReadWaypointRecord; the screen
// listing and the sort keep every field as its text (ReadWaypointTexts,
// disk/state_file). Both readers take the fields in one order, written once.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/files/dos_files.h"
#include "shell/fields.h"

namespace qelvor {

/// One record as the lookup reads it: texts as stored, numbers as read.
struct WaypointRecord {
  std::string ident;
  std::string name;
  float latDeg = 0;  // whole degrees, north positive
  float latMin = 0;  // minutes, with the degrees' sign
  float lonDeg = 0;  // whole degrees, west positive
  float lonMin = 0;  // minutes, with the degrees' sign
  float variation = 0;  // degrees, west positive
  std::string frequency;
};

/// True when degrees and minutes (minutes with the degrees' sign) name a
/// place on the globe: minutes below 60 in size, the degrees and the whole
/// at most `limit` in size (90 for a latitude, 180 for a longitude).
bool OnGlobe(float degrees, float minutes, float limit);

/// True when the record's latitude and longitude are both OnGlobe.
bool PositionOnGlobe(const WaypointRecord& record);

/// The eight texts of a waypoint typed on the manual-entry form, in file
/// order, exactly as typed.
struct WaypointTexts {
  std::string ident;
  std::string name;
  std::string latDeg;
  std::string latMin;
  std::string lonDeg;
  std::string lonMin;
  std::string variation;
  std::string frequency;
};

/// The most a state file may hold: a hundred times the largest the
/// database ships, room for every waypoint a pilot could type, and a bound
/// on what a damaged or foreign file costs to read.
inline constexpr std::size_t kMaxStateFileBytes = std::size_t{16} << 20;

/// The bytes of a state file (any DOS path), read only when it is at most
/// kMaxStateFileBytes; a larger one throws Failure 7 (out of memory) before
/// more than the bound is read, others as DosFiles::ReadFile.
std::string ReadStateFileBytes(const DosFiles& files, const std::string& dosPath);

/// The DOS name of a state's file: data path + state as typed + ".FIL".
/// Letter case does not matter to the DOS layer, so "fl" names FL.FIL.
std::string WaypointFileName(const std::string& dataPath, const std::string& state);

/// The next eight fields of a waypoint file, wherever the line ends fall
/// (a record spread over lines reads as one). Throws Failure 62 when the
/// file ends inside a record, Failure 6 for a number too large for a float.
WaypointRecord ReadWaypointRecord(FieldReader& reader);

/// The next eight fields as texts, numbers included, exactly as read
/// (ReadText), wherever the line ends fall. Throws Failure 62 when the
/// content ends before or inside the record.
WaypointTexts ReadWaypointTexts(FieldReader& reader);

/// The first record of the state's file whose identifier field equals
/// ident exactly (same case, same length: "ORL " with its trailing blank
/// is not "ORL", nor is "VORL"); nullopt when none does. A missing file
/// throws Failure 53, a state that makes no file name (empty) Failure 64,
/// as the DOS layer reports them.
std::optional<WaypointRecord> LookupWaypoint(const DosFiles& files, const std::string& dataPath,
                                             const std::string& ident, const std::string& state);

/// The waypoint a pilot means by ident in the state. The record
/// LookupWaypoint finds for ident as typed, which always wins; when there
/// is none, the record of the airport whose ICAO identifier in the airport
/// facts beside the state files (FACTS.TXT, route/airport_facts) is ident
/// in that state: PAFA is FAI, PHOG is OGG. Else, when ident is the ICAO
/// form of an identifier (four letters A-Z, the first "K" in any state, or
/// "P" when the state is "AK" or "HI" in either case) whose airport has no
/// ICAO identifier in the facts (or there are no facts), the first record
/// whose identifier is the other three letters: KTEB is TEB. A facts file
/// that is missing or cannot be read leaves that rule alone. The record
/// holds the identifier as the file has it. One pass over the file when
/// ident is found as typed or is not four characters, two otherwise;
/// failures as LookupWaypoint.
std::optional<WaypointRecord> FindWaypoint(const DosFiles& files, const std::string& dataPath,
                                           const std::string& ident, const std::string& state);

/// The eight texts in file order, ident first.
std::array<const std::string*, 8> FieldsInFileOrder(const WaypointTexts& texts);

/// The eight texts of a record as one line of a waypoint file: separated
/// by commas, no quotes, nothing added, CR LF at the end.
void WriteWaypointLine(FieldWriter& writer, const WaypointTexts& texts);

/// Adds the waypoint at the end of the state's file (made when missing) as
/// one line ended by CR LF. The texts go in as typed, with one exception:
/// a number field ends at a blank when read, so a number text is written
/// only up to its first blank; the rest would become a field of its own
/// and shift every record after it. A trailing Ctrl-Z does not hide the
/// new record. On a failure (disk full, read-only file: Failure 61, 70)
/// the file keeps its old bytes. listingCopyOf, the state the listing copy
/// was made of, is emptied first: that copy no longer matches the file.
void AppendWaypoint(DosFiles& files, const std::string& dataPath, const std::string& state,
                    const WaypointTexts& texts, std::string& listingCopyOf);

}  // namespace qelvor
