#pragma once
// The facts a pilot looks up about an airport of the waypoint database, kept
// beside the state files in FACTS.TXT: its ICAO identifier, elevation,
// pattern altitude, longest runway, use, tower, the frequencies it is
// called on, and every runway, with the NASR cycle they come from.
//
// The file is text, lines ended by CR LF, fields separated by one TAB:
//
//   CYCLE<TAB>2026-09-03<TAB>2026-04-16
//   FAA<TAB>ICAO<TAB>STATE<TAB>ELEV<TAB>TPA<TAB>USE<TAB>TOWER<TAB>RWYLEN<TAB>RWYWID<TAB>RWYSURF<TAB>CTAF<TAB>UNICOM<TAB>TWR<TAB>GND<TAB>ATIS<TAB>ATISNAV<TAB>CD<TAB>APCH<TAB>APCHSECT<TAB>DEP<TAB>DEPSECT
//   ORL<TAB>KORL<TAB>FL<TAB>113<TAB><TAB>PU<TAB>Y<TAB>6004<TAB>150<TAB>ASPH<TAB>118.7<TAB>122.95<TAB>118.7<TAB>121.4<TAB>127.25<TAB><TAB>119.775 128.45<TAB>119.4 120.15 124.8 125.225 135.3<TAB>181-310 5500 FT & BLW<TAB>119.4 120.15 124.8 125.225 135.3<TAB>181-310 5500 FT & BLW
//   ...
//   STATE<TAB>FAA<TAB>RWY<TAB>LEN<TAB>WID<TAB>SURF<TAB>END<TAB>HDG<TAB>DTHR<TAB>TORA<TAB>LDA<TAB>RT<TAB>THR<TAB>END<TAB>HDG<TAB>DTHR<TAB>TORA<TAB>LDA<TAB>RT<TAB>THR
//   FL<TAB>ORL<TAB>07/25<TAB>6004<TAB>150<TAB>ASPH<TAB>07<TAB>67<TAB><TAB>6004<TAB>5604<TAB>N<TAB>106<TAB>25<TAB>247<TAB><TAB>6004<TAB>6004<TAB>Y<TAB>110
//
// (the airports' NASR cycle, then the navaids' when the VORs of the state
// files come from another cycle), then one line per airport, ordered by
// state then FAA identifier. STATE is the state file that holds the
// airport. ELEV and TPA are whole feet MSL; USE is PU (public) or PR
// (private); TOWER is Y or N; the runway is the longest, length and width
// in whole feet, its surface as the FAA codes it (ASPH, CONC, TURF ...). A
// frequency field holds MHz texts ("122.8"), several of one use separated
// by single blanks, the primary first; ATISNAV the field's broadcast heard
// on a NAV receiver. An empty field is a fact the FAA does not give.
//
// After the airports, the runways' header (STATE first) and one line per runway, ordered
// by state, FAA identifier, then as the FAA lists them: the state, FAA
// identifier and runway, its length, width and surface, then each end
// (the base end first): its identifier, true heading (whole degrees), the
// displaced threshold, TORA and LDA (whole feet), right traffic (Y or N)
// and the threshold elevation (whole feet MSL); the second end's fields
// empty for a runway of one end. The airports' lines are read whole; a
// runway line only when its airport's runways are asked for, found by a
// binary search of the ordered lines.
//
// A file of the earlier layout (the header up to ATIS, no runways) reads
// as well: the facts it lacks are empty.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/dos_files.h"
#include "route/nasr_cycle.h"

namespace qelvor {

/// One end of a runway, as the FAA's runway end table gives it.
struct RunwayEnd {
  std::string id;                          // "07", "25L", "N"
  std::optional<double> trueHeadingDeg;    // the FAA's true alignment, else from the ends' positions
  std::optional<int> displacedThresholdFt;
  std::optional<int> toraFt;               // take-off run available
  std::optional<int> ldaFt;                // landing distance available
  bool rightTraffic = false;
  std::optional<int> thresholdElevationFt;  // MSL
};

/// A runway of an airport: "07/25", its size and surface, and its ends.
struct Runway {
  std::string id;  // "07/25", "N/S", "H1"
  std::optional<int> lengthFt;
  std::optional<int> widthFt;
  std::string surface;          // as the FAA codes it: ASPH, CONC, TURF ...
  std::vector<RunwayEnd> ends;  // the base end first; one or two
};

struct AirportFacts {
  std::string faaId;   // the identifier of the state file's record ("FAI")
  std::string icaoId;  // "PAFA"; empty for a field without one
  std::string state;   // the state file that holds it ("AK")
  std::optional<int> elevationFt;
  std::optional<int> patternAltitudeFt;  // MSL
  bool publicUse = true;
  bool towered = false;
  std::optional<int> runwayLengthFt;
  std::optional<int> runwayWidthFt;
  std::string runwaySurface;
  std::string ctaf;
  std::string unicom;
  std::string tower;
  std::string ground;
  std::string atis;  // ATIS, D-ATIS, AWOS or ASOS, in that order of use
  // Frequencies heard only on a NAV receiver (108.0-117.95 MHz) that
  // broadcast the field's ATIS, AWOS or ASOS; never one a pilot transmits on.
  std::string atisNav;
  std::string clearance;         // clearance delivery
  std::string approach;          // approach control, the primary first
  std::string approachSector;    // the FAA's sector text of the primary, if any ("040-219")
  std::string departure;         // departure control, the primary first
  std::string departureSector;
  std::vector<Runway> runways;   // every runway, as the FAA lists them
};

struct AirportFactsTable {
  std::string cycle;        // the airports' NASR cycle, "2026-09-03"
  std::string navaidCycle;  // the VORs' cycle; the same as cycle unless given apart
  std::vector<AirportFacts> airports;
  // The file's runway lines as read, for RunwaysOf; ParseAirportFacts
  // leaves each airport's runways empty.
  std::string runwayLines;
};

/// The sentence a document made from the database names its cycles with:
/// "Waypoint database: airports of the 2026-09-03 NASR cycle, VORs of the
/// 2026-04-16 cycle." and, when the airports' cycle is no longer in force
/// on `today`, "...cycle; expired on 2026-10-01." (or "; not in force
/// until 2027-01-28." for one published ahead).
std::string CyclesSentence(const AirportFactsTable& table, const CalendarDate& today);

/// The line a tool gives on standard error (after its name) for a
/// database whose airports' cycle is not in force on `today`: "the
/// waypoint database's NASR cycle 2026-09-03 expired on 2026-10-01 (4
/// cycles behind): ..."; empty while it is in force.
std::string CycleNotice(const AirportFactsTable& table, const CalendarDate& today);

/// The DOS name of the facts file under a data path: data path + "FACTS.TXT".
std::string AirportFactsFileName(const std::string& dataPath);

/// The table of a facts file's bytes, the runways kept as lines for
/// RunwaysOf. Throws std::runtime_error naming the line for a file that is
/// not one (no CYCLE line, a wrong header, a line with another number of
/// fields, a number that is none).
AirportFactsTable ParseAirportFacts(std::string_view bytes);

/// Which airports a read keeps, by the first three fields of their lines
/// (FAA identifier, ICAO identifier, state as written): a tool that needs
/// two airports of 13,000 reads no more than their lines.
using AirportFactsWanted =
    std::function<bool(std::string_view faaId, std::string_view icaoId, std::string_view state)>;

/// ParseAirportFacts keeping only the airports `wanted` takes (all for an
/// empty one); the lines left out are not read past their third field.
AirportFactsTable ParseAirportFacts(std::string_view bytes, const AirportFactsWanted& wanted);

/// The airports of these FAA identifiers in these states (state letters in
/// either case) and their runways, found by a search of the bytes for their
/// lines: the rest of the file is never parsed.
using AirportsOfStates = std::vector<std::pair<std::string, std::string>>;
AirportFactsTable ParseAirportFacts(std::string_view bytes, const AirportsOfStates& wanted);

/// The facts file's bytes for a table, in the layout above, airports and
/// their runways in the table's order (which the look-ups expect ordered
/// by state and FAA identifier). ParseAirportFacts of them gives the
/// table back, the runways through RunwaysOf.
std::string AirportFactsBytes(const AirportFactsTable& table);

/// The most a facts file may hold: many times what the FAA's airports fill.
inline constexpr std::size_t kMaxFactsBytes = std::size_t{64} << 20;

/// The runways of the airport of the state whose FAA identifier is faaId,
/// as the FAA lists them: the airport's own when the table holds them
/// (as built), else those of the file's lines. Empty for an airport the
/// FAA gives none for, or a file of the earlier layout. Throws
/// std::runtime_error naming the runway line that is damaged.
std::vector<Runway> RunwaysOf(const AirportFactsTable& table, std::string_view faaId,
                              std::string_view state);

/// The facts file under the data path; nullopt when there is none (a
/// database without facts, as a pilot's own may be). Read failures other
/// than a missing file throw as the DOS layer reports them; a damaged file
/// throws std::runtime_error as ParseAirportFacts, and so does one larger
/// than kMaxFactsBytes, before more than that is read.
std::optional<AirportFactsTable> ReadAirportFacts(const DosFiles& files,
                                                  const std::string& dataPath);

/// ReadAirportFacts keeping only the airports `wanted` takes.
std::optional<AirportFactsTable> ReadAirportFacts(const DosFiles& files, const std::string& dataPath,
                                                  const AirportFactsWanted& wanted);
std::optional<AirportFactsTable> ReadAirportFacts(const DosFiles& files, const std::string& dataPath,
                                                  const AirportsOfStates& wanted);

/// ReadAirportFacts where the facts only widen a look-up: a missing,
/// unreadable or damaged facts file is none, never a failed look-up.
std::optional<AirportFactsTable> ReadAirportFactsIfReadable(const DosFiles& files, const std::string& dataPath,
                                                            const AirportFactsWanted& wanted);

/// The facts file's cycles alone (a table without airports), from its first
/// line: what a document names its data by. nullopt without a facts file;
/// throws as ReadAirportFacts for one that does not start with its CYCLE
/// line.
std::optional<AirportFactsTable> ReadAirportFactsCycles(const DosFiles& files,
                                                        const std::string& dataPath);

/// The airport of the state whose FAA identifier is faaId, or nullptr.
/// State letters in either case.
const AirportFacts* FindByFaaId(const AirportFactsTable& table, std::string_view faaId,
                                std::string_view state);

/// The airport of the state whose ICAO identifier is icaoId, or nullptr.
const AirportFacts* FindByIcaoId(const AirportFactsTable& table, std::string_view icaoId,
                                 std::string_view state);

}  // namespace qelvor
