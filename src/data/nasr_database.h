#pragma once
// The waypoint database and its facts from the FAA's NASR tables: which
// records go in, their names, identifiers, state files, variations and
// frequencies, and the facts of each airport. One rule set: the shipped
// files are made by it from the pinned snapshots, and a pilot's import of
// a download by it from the download.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/csv_table.h"
#include "data/state_boundaries.h"
#include "route/airport_facts.h"

namespace qelvor::data {

/// The tables read. APT_RWY.csv and APT_RWY_END.csv are optional: without
/// the first the facts have no runway, without the second no runway end.
struct NasrTables {
  std::optional<CsvTable> airports;     // APT_BASE.csv
  std::optional<CsvTable> navaids;      // NAV_BASE.csv
  std::optional<CsvTable> frequencies;  // FRQ.csv
  std::optional<CsvTable> runways;      // APT_RWY.csv
  std::optional<CsvTable> runwayEnds;   // APT_RWY_END.csv
};

/// What decided the state file of an airport.
enum class StateBy {
  CountyState,  // the FAA's COUNTY_ASSOC_STATE
  CountyName,   // the Census county of the FAA's county name at the field
  Boundary,     // no county matched: the state boundary that holds the field
  FaaState,     // nothing matched: the FAA's state (of the associated city)
};

/// One record of a state file, as its eight texts will be written.
struct DatabaseRecord {
  bool vor = false;
  std::string ident;
  std::string name;
  std::string sourceName;  // the FAA's name, for the report
  std::string faaState;    // the FAA's state (of the associated city for an airport)
  std::string county;      // the FAA's county of an airport
  std::string state;       // the state file that holds it
  StateBy stateBy = StateBy::FaaState;
  double latitude = 0;     // degrees, north positive
  double longitude = 0;    // degrees, east positive
  std::string variation;
  std::string frequency;
  bool shortened = false;  // the name had to be cut
  bool keptWhole = true;   // a shortened name kept its place, people's surnames and kind
  std::string plainCut;    // what a plain cut would have left
};

/// A pattern altitude the FAA gives that looks wrong: over 3,000 ft or under
/// 400 ft above the field. Kept as given; listed for the pilot to check.
struct OddPattern {
  std::string ident;
  std::string state;
  int aboveFieldFt = 0;
  std::optional<int> elevationFt;
};

struct LeftOut {
  std::string why;
  std::size_t count = 0;
};

struct BuiltDatabase {
  std::string cycle;        // the airports' EFF_DATE, "2026-09-03"
  std::string navaidCycle;  // the navaids'
  std::map<std::string, std::vector<DatabaseRecord>> files;  // by state, sorted by identifier
  AirportFactsTable facts;
  // What the build did, for its report.
  std::vector<DatabaseRecord> moved;  // airports in another state's file than the FAA's
  std::vector<DatabaseRecord> byBoundary;  // airports whose county matched none
  std::vector<OddPattern> oddPatterns;
  std::vector<std::string> warnings;  // said on the console and in the report
  std::vector<std::pair<DatabaseRecord, DatabaseRecord>> dropped;  // (left out, kept) on a clash
  std::vector<LeftOut> leftOut;
  std::size_t airportRows = 0;
  std::size_t navaidRows = 0;
  std::size_t frequencyRows = 0;
};

/// The state file of an airport: the state of its county where the table
/// gives it, else the state of the Census county of that name at the field,
/// else the state boundary that holds the field, else the FAA's state. The
/// associated city's state never decides (IAD's is DC).
std::pair<std::string, StateBy> AirportState(std::string_view countyState,
                                             std::string_view countyName,
                                             std::string_view faaState, double latitude,
                                             double longitude, const StateBoundaries& boundaries);

/// The file state of an FAA state code: the code itself for a state, DC or
/// a territory, UM for the Minor Outlying Islands' codes, empty for another.
std::string FileState(std::string_view faaState);

/// The database of the tables. Throws std::runtime_error naming the file
/// and the column a table lacks ("NAV_BASE.csv has no column FREQ"), or
/// the table and row of a value that is not what its column holds.
BuiltDatabase BuildDatabase(const NasrTables& tables, const StateBoundaries& boundaries);

/// The line of a state file for a record, CR LF included.
std::string RecordLine(const DatabaseRecord& record);

/// The state files' bytes, by file name ("FL.FIL").
std::map<std::string, std::string> StateFiles(const BuiltDatabase& database);

/// The degrees and minutes texts of a coordinate (see the data README).
std::pair<std::string, std::string> DegreesMinutes(double value);

/// A frequency in MHz with the fewest decimals that show it, at least one
/// ("112.2", "116.0", "118.025").
std::string FrequencyText(double megahertz);

/// "2026-09-03" from an EFF_DATE ("2026/09/03"); throws for another text.
std::string CycleOf(std::string_view effDate, const std::string& table);

}  // namespace qelvor::data
