#include "data/nasr_database.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "data/airport_frequencies.h"
#include "data/chart_names.h"
#include "data/magnetic_model.h"
#include "data/nasr_checks.h"
#include "route/earth.h"
#include "route/great_circle.h"

namespace qelvor::data {
namespace {

constexpr double kKmPerFoot = 0.0003048;

// The files of the database: the states, DC and the territories; the FAA's
// codes of the Minor Outlying Islands all go to UM.
const std::set<std::string, std::less<>> kStates = {
    "AK", "AL", "AR", "AS", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "GU", "HI", "IA",
    "ID", "IL", "IN", "KS", "KY", "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MP", "MS", "MT",
    "NC", "ND", "NE", "NH", "NJ", "NM", "NV", "NY", "OH", "OK", "OR", "PA", "PR", "RI", "SC",
    "SD", "TN", "TX", "UM", "UT", "VA", "VI", "VT", "WA", "WI", "WV", "WY"};

class Rows {
 public:
  Rows(const CsvTable& table) : table_(table) {}
  std::size_t Column(std::string_view name) const { return table_.Column(name); }
  std::string_view Text(std::size_t row, std::size_t column) const {
    return table_.Field(row, column);
  }
  // A number field; empty gives nullopt, another text throws naming the row.
  std::optional<double> Value(std::size_t row, std::size_t column, std::string_view name) const {
    const std::string_view text = table_.Field(row, column);
    const std::optional<double> value = NasrNumber(text);
    if (!text.empty() && !value) {
      throw std::runtime_error(table_.Name() + " row " + std::to_string(row + 2) + ": " +
                               std::string(name) + " \"" + std::string(text) +
                               "\" is not a number");
    }
    return value;
  }
  double Required(std::size_t row, std::size_t column, std::string_view name) const {
    const std::optional<double> value = Value(row, column, name);
    if (!value) {
      throw std::runtime_error(table_.Name() + " row " + std::to_string(row + 2) + ": " +
                               std::string(name) + " is empty");
    }
    return *value;
  }

 private:
  const CsvTable& table_;
};

double DecimalYearOf(const std::string& cycle) {
  return DecimalYear(std::stoi(cycle.substr(0, 4)), std::stoi(cycle.substr(5, 2)),
                     std::stoi(cycle.substr(8, 2)));
}

std::string VariationAt(double latitude, double longitude, std::optional<double> elevationFt,
                        double year) {
  const double heightKm = std::max(0.0, elevationFt.value_or(0)) * kKmPerFoot;
  return VariationText(Declination(latitude, longitude, heightKm, year));
}

bool ValidIdent(std::string_view ident) {
  if (ident.empty() || ident.size() > 4) return false;
  return std::all_of(ident.begin(), ident.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

int WholeFeet(double feet) { return static_cast<int>(std::lround(feet)); }

// The FAA's pattern altitudes that look wrong, above the field.
constexpr int kHighPatternFt = 3000;
constexpr int kLowPatternFt = 400;

// A runway end's true heading where the FAA gives none: the course from its
// threshold to the other end's, whole degrees 1-360.
std::optional<double> HeadingBetween(std::optional<double> lat1, std::optional<double> lon1,
                                     std::optional<double> lat2, std::optional<double> lon2) {
  if (!lat1 || !lon1 || !lat2 || !lon2 ||
      NoSingleGreatCircle(*lat1, WestPositiveLongitude(*lon1), *lat2, WestPositiveLongitude(*lon2)))
    return std::nullopt;
  const double course = GreatCircle(*lat1, WestPositiveLongitude(*lon1), *lat2,
                                    WestPositiveLongitude(*lon2)).trueCourseDeg;
  const long whole = std::lround(course) % 360;
  return static_cast<double>(whole == 0 ? 360 : whole);
}

std::optional<int> WholeOf(const std::optional<double>& value) {
  return value ? std::optional<int>(static_cast<int>(std::lround(*value))) : std::nullopt;
}

// Which of two records of one file with the same identifier stays: an
// airport before a VOR, an airport of the file's own FAA state before one
// moved in, then the name.
bool Preferred(const DatabaseRecord& a, const DatabaseRecord& b, const std::string& state) {
  if (a.vor != b.vor) return !a.vor;
  const bool aHome = FileState(a.faaState) == state;
  const bool bHome = FileState(b.faaState) == state;
  if (aHome != bHome) return aHome;
  return a.name < b.name;
}

}  // namespace

std::string FileState(std::string_view faaState) {
  if (faaState == "QW" || faaState == "QM" || faaState == "XL" || faaState == "UM") return "UM";
  if (kStates.contains(faaState)) return std::string(faaState);
  return "";
}

std::pair<std::string, StateBy> AirportState(std::string_view countyState,
                                             std::string_view countyName,
                                             std::string_view faaState, double latitude,
                                             double longitude, const StateBoundaries& boundaries) {
  if (std::string state = FileState(countyState); !state.empty()) return {state, StateBy::CountyState};
  if (std::string state = FileState(boundaries.CountyState(countyName, latitude, longitude));
      !state.empty()) {
    return {state, StateBy::CountyName};
  }
  // Where no county matches, the generalised boundary; a field outside
  // every one (a coast or an island it cuts) stays in the FAA's state.
  if (std::string state = boundaries.Containing(latitude, longitude); !state.empty())
    return {state, StateBy::Boundary};
  return {FileState(faaState), StateBy::FaaState};
}

std::string CycleOf(std::string_view effDate, const std::string& table) {
  const bool ok = effDate.size() == 10 && effDate[4] == '/' && effDate[7] == '/' &&
                  std::all_of(effDate.begin(), effDate.end(),
                              [](char c) { return c == '/' || (c >= '0' && c <= '9'); });
  if (!ok) {
    throw std::runtime_error(table + ": EFF_DATE \"" + std::string(effDate) +
                             "\" is not a date YYYY/MM/DD");
  }
  std::string cycle(effDate);
  cycle[4] = cycle[7] = '-';
  return cycle;
}

std::pair<std::string, std::string> DegreesMinutes(double value) {
  const long long hundredths = std::llround(std::fabs(value) * 6000);
  const bool negative = value < 0 && hundredths != 0;
  const long long degrees = hundredths / 6000;
  const long long rest = hundredths % 6000;
  std::string minutes = std::to_string(rest / 100) + ".";
  if (rest % 100 < 10) minutes += '0';
  minutes += std::to_string(rest % 100);
  return {(negative ? "-" : "") + std::to_string(degrees),
          (negative && rest != 0 ? "-" : "") + minutes};
}

std::string FrequencyText(double megahertz) {
  const long long thousandths = std::llround(megahertz * 1000);
  std::string text = std::to_string(thousandths / 1000) + ".";
  std::string decimals = std::to_string(thousandths % 1000);
  decimals.insert(0, 3 - decimals.size(), '0');
  while (decimals.size() > 1 && decimals.back() == '0') decimals.pop_back();
  return text + decimals;
}

std::string RecordLine(const DatabaseRecord& r) {
  const auto [latDeg, latMin] = DegreesMinutes(r.latitude);
  const auto [lonDeg, lonMin] = DegreesMinutes(WestPositiveLongitude(r.longitude));
  return r.ident + "," + r.name + "," + latDeg + "," + latMin + "," + lonDeg + "," + lonMin +
         "," + r.variation + "," + r.frequency + "\r\n";
}

std::map<std::string, std::string> StateFiles(const BuiltDatabase& database) {
  std::map<std::string, std::string> out;
  for (const auto& [state, records] : database.files) {
    std::string& bytes = out[state + ".FIL"];
    for (const DatabaseRecord& r : records) bytes += RecordLine(r);
  }
  return out;
}

namespace {

// The runways of the included airports, by FAA identifier, each with its
// ends from the end table (the base end first), headings filled in from
// the ends' positions where the FAA gives none.
std::unordered_map<std::string, std::vector<Runway>> RunwaysOf(
    const NasrTables& tables, const std::unordered_map<std::string, std::size_t>& airportRow) {
  std::unordered_map<std::string, std::vector<Runway>> out;
  if (!tables.runways) return out;
  const Rows rwy(*tables.runways);
  const std::size_t rId = rwy.Column("ARPT_ID"), rRwy = tables.runways->FindColumn("RWY_ID"),
                    rLen = rwy.Column("RWY_LEN"), rWidth = rwy.Column("RWY_WIDTH"),
                    rSurface = rwy.Column("SURFACE_TYPE_CODE");
  for (std::size_t row = 0; row < tables.runways->Rows(); ++row) {
    const std::string facility(rwy.Text(row, rId));
    if (!airportRow.contains(facility)) continue;
    const std::optional<int> length = WholeOf(rwy.Value(row, rLen, "RWY_LEN"));
    // A row of length 0 is a placeholder of the FAA's, no runway.
    if (length && *length <= 0) continue;
    Runway r;
    if (rRwy != CsvTable::npos) r.id = std::string(rwy.Text(row, rRwy));
    r.lengthFt = length;
    r.widthFt = WholeOf(rwy.Value(row, rWidth, "RWY_WIDTH"));
    r.surface = std::string(rwy.Text(row, rSurface));
    out[facility].push_back(std::move(r));
  }
  if (!tables.runwayEnds || rRwy == CsvTable::npos) return out;
  const Rows end(*tables.runwayEnds);
  const std::size_t eId = end.Column("ARPT_ID"), eRwy = end.Column("RWY_ID"),
                    eEnd = end.Column("RWY_END_ID"), eHeading = end.Column("TRUE_ALIGNMENT"),
                    eRight = end.Column("RIGHT_HAND_TRAFFIC_PAT_FLAG"),
                    eLat = end.Column("LAT_DECIMAL"), eLon = end.Column("LONG_DECIMAL"),
                    eElev = end.Column("RWY_END_ELEV"), eDisplaced = end.Column("DISPLACED_THR_LEN"),
                    eTora = end.Column("TKOF_RUN_AVBL"), eLda = end.Column("LNDG_DIST_AVBL");
  struct Position {
    std::optional<double> lat, lon;
  };
  std::map<std::pair<std::string, std::string>, std::vector<Position>> positions;
  for (std::size_t row = 0; row < tables.runwayEnds->Rows(); ++row) {
    const auto found = out.find(std::string(end.Text(row, eId)));
    if (found == out.end()) continue;
    const std::string_view runwayId = end.Text(row, eRwy);
    for (Runway& r : found->second) {
      if (r.id != runwayId || r.ends.size() >= 2) continue;
      RunwayEnd e;
      e.id = std::string(end.Text(row, eEnd));
      e.trueHeadingDeg = end.Value(row, eHeading, "TRUE_ALIGNMENT");
      e.displacedThresholdFt = WholeOf(end.Value(row, eDisplaced, "DISPLACED_THR_LEN"));
      e.toraFt = WholeOf(end.Value(row, eTora, "TKOF_RUN_AVBL"));
      e.ldaFt = WholeOf(end.Value(row, eLda, "LNDG_DIST_AVBL"));
      e.rightTraffic = end.Text(row, eRight) == "Y";
      e.thresholdElevationFt = WholeOf(end.Value(row, eElev, "RWY_END_ELEV"));
      // The base end is the one the runway's identifier names first.
      const bool base = runwayId.substr(0, runwayId.find('/')) == e.id;
      const Position at{end.Value(row, eLat, "LAT_DECIMAL"), end.Value(row, eLon, "LONG_DECIMAL")};
      auto& where = positions[{found->first, r.id}];
      if (base) {
        r.ends.insert(r.ends.begin(), std::move(e));
        where.insert(where.begin(), at);
      } else {
        r.ends.push_back(std::move(e));
        where.push_back(at);
      }
      break;
    }
  }
  for (auto& [facility, runways] : out) {
    for (Runway& r : runways) {
      if (r.ends.size() != 2) continue;
      const auto& at = positions[{facility, r.id}];
      for (std::size_t i = 0; i < 2; ++i) {
        if (!r.ends[i].trueHeadingDeg)
          r.ends[i].trueHeadingDeg = HeadingBetween(at[i].lat, at[i].lon, at[1 - i].lat, at[1 - i].lon);
      }
    }
  }
  return out;
}

// The longest runway, for the facts' RWYLEN, RWYWID and RWYSURF: the first
// of the longest in the FAA's order.
const Runway* Longest(const std::vector<Runway>& runways) {
  const Runway* best = nullptr;
  for (const Runway& r : runways) {
    if (r.lengthFt && (best == nullptr || *r.lengthFt > *best->lengthFt)) best = &r;
  }
  return best;
}

}  // namespace

BuiltDatabase BuildDatabase(const NasrTables& tables, const StateBoundaries& boundaries) {
  if (!tables.airports) throw std::runtime_error("the download has no APT_BASE.csv");
  if (!tables.navaids) throw std::runtime_error("the download has no NAV_BASE.csv");
  if (!tables.frequencies) throw std::runtime_error("the download has no FRQ.csv");
  const Rows apt(*tables.airports);
  const Rows nav(*tables.navaids);
  const Rows frq(*tables.frequencies);
  // Every column first, so that a table lacking one is refused before any work.
  const std::size_t aDate = apt.Column("EFF_DATE"), aType = apt.Column("SITE_TYPE_CODE"),
                    aState = apt.Column("STATE_CODE"), aId = apt.Column("ARPT_ID"),
                    aCity = apt.Column("CITY"), aCountry = apt.Column("COUNTRY_CODE"),
                    aName = apt.Column("ARPT_NAME"), aStatus = apt.Column("ARPT_STATUS"),
                    aLat = apt.Column("LAT_DECIMAL"), aLon = apt.Column("LONG_DECIMAL"),
                    aElev = apt.Column("ELEV"), aIcao = apt.Column("ICAO_ID"),
                    aUse = apt.Column("FACILITY_USE_CODE"), aTower = apt.Column("TWR_TYPE_CODE"),
                    aCountyState = apt.Column("COUNTY_ASSOC_STATE");
  const std::size_t aTpa = tables.airports->FindColumn("TPA");
  const std::size_t aCounty = tables.airports->FindColumn("COUNTY_NAME");
  const std::size_t nDate = nav.Column("EFF_DATE"), nId = nav.Column("NAV_ID"),
                    nType = nav.Column("NAV_TYPE"), nState = nav.Column("STATE_CODE"),
                    nCountry = nav.Column("COUNTRY_CODE"), nStatus = nav.Column("NAV_STATUS"),
                    nName = nav.Column("NAME"), nLat = nav.Column("LAT_DECIMAL"),
                    nLon = nav.Column("LONG_DECIMAL"), nElev = nav.Column("ELEV"),
                    nFreq = nav.Column("FREQ");
  std::size_t fFacility = tables.frequencies->FindColumn("SERVICED_FACILITY");
  if (fFacility == CsvTable::npos) fFacility = frq.Column("FACILITY");
  const std::size_t fFreq = frq.Column("FREQ"), fUse = frq.Column("FREQ_USE");
  const std::size_t fSector = tables.frequencies->FindColumn("SECTORIZATION");

  CheckNasrValues(tables);

  BuiltDatabase db;
  db.airportRows = tables.airports->Rows();
  db.navaidRows = tables.navaids->Rows();
  db.frequencyRows = tables.frequencies->Rows();
  if (db.airportRows == 0) throw std::runtime_error("APT_BASE.csv has no rows");
  if (db.navaidRows == 0) throw std::runtime_error("NAV_BASE.csv has no rows");
  db.cycle = CycleOf(apt.Text(0, aDate), "APT_BASE.csv");
  db.navaidCycle = CycleOf(nav.Text(0, nDate), "NAV_BASE.csv");
  const double airportYear = DecimalYearOf(db.cycle);
  const double navaidYear = DecimalYearOf(db.navaidCycle);
  for (const std::string& warning : {ModelValidityWarning(airportYear), ModelValidityWarning(navaidYear)}) {
    if (!warning.empty() && std::find(db.warnings.begin(), db.warnings.end(), warning) == db.warnings.end())
      db.warnings.push_back(warning);
  }

  std::map<std::string, std::size_t> leftOut;
  std::map<std::string, std::vector<DatabaseRecord>> files;
  std::unordered_map<std::string, std::size_t> airportRow;  // FAA id -> APT_BASE row
  for (std::size_t row = 0; row < db.airportRows; ++row) {
    const std::string_view type = apt.Text(row, aType);
    if (type == "H") { ++leftOut["heliports"]; continue; }
    if (type == "G" || type == "U" || type == "B") {
      ++leftOut["gliderports, ultralight and balloon ports"];
      continue;
    }
    if (type != "A" && type != "C") { ++leftOut["other site types"]; continue; }
    if (apt.Text(row, aStatus) != "O") { ++leftOut["closed airports"]; continue; }
    const std::string ident(apt.Text(row, aId));
    const std::string_view countyState = apt.Text(row, aCountyState);
    const std::string faaState(apt.Text(row, aState));
    std::string sourceState = FileState(faaState);
    if (sourceState.empty()) sourceState = FileState(countyState);
    if (apt.Text(row, aCountry) != "US" || sourceState.empty()) {
      ++leftOut["airports outside the United States"];
      continue;
    }
    if (!ValidIdent(ident)) { ++leftOut["airports without an identifier"]; continue; }
    DatabaseRecord r;
    r.ident = ident;
    r.sourceName = std::string(apt.Text(row, aName));
    const ChartNameResult name = AirportChartNameOf(r.sourceName, apt.Text(row, aCity));
    r.name = type == "C" ? SeaplaneBaseName(name.name) : name.name;
    r.shortened = name.shortened;
    r.keptWhole = name.keptWhole;
    r.plainCut = name.plainCut;
    r.faaState = faaState;
    if (aCounty != CsvTable::npos) r.county = std::string(apt.Text(row, aCounty));
    r.latitude = apt.Required(row, aLat, "LAT_DECIMAL");
    r.longitude = apt.Required(row, aLon, "LONG_DECIMAL");
    r.variation = VariationAt(r.latitude, r.longitude, apt.Value(row, aElev, "ELEV"), airportYear);
    auto [state, by] = AirportState(countyState, r.county, faaState, r.latitude, r.longitude, boundaries);
    if (state.empty()) state = sourceState;
    r.state = state;
    r.stateBy = by;
    if (state != sourceState) db.moved.push_back(r);
    if (by == StateBy::Boundary || by == StateBy::FaaState) db.byBoundary.push_back(r);
    airportRow.emplace(ident, row);
    files[state].push_back(std::move(r));
  }
  for (std::size_t row = 0; row < db.navaidRows; ++row) {
    const std::string_view type = nav.Text(row, nType);
    if (type != "VOR" && type != "VORTAC" && type != "VOR/DME") continue;
    if (nav.Text(row, nStatus).starts_with("SHUTDOWN")) { ++leftOut["VORs shut down"]; continue; }
    const std::string state = FileState(nav.Text(row, nState));
    if (nav.Text(row, nCountry) != "US" || state.empty()) {
      ++leftOut["VORs outside the United States"];
      continue;
    }
    const std::string id(nav.Text(row, nId));
    if (!ValidIdent(id) || id.size() > 3) { ++leftOut["VORs without an identifier"]; continue; }
    DatabaseRecord r;
    r.vor = true;
    r.ident = "V" + id;
    r.sourceName = std::string(nav.Text(row, nName));
    r.name = VorChartName(r.sourceName, type == "VOR/DME" ? "VOR-DME" : type);
    r.faaState = std::string(nav.Text(row, nState));
    r.state = state;
    r.latitude = nav.Required(row, nLat, "LAT_DECIMAL");
    r.longitude = nav.Required(row, nLon, "LONG_DECIMAL");
    r.variation = VariationAt(r.latitude, r.longitude, nav.Value(row, nElev, "ELEV"), navaidYear);
    r.frequency = FrequencyText(nav.Required(row, nFreq, "FREQ"));
    files[state].push_back(std::move(r));
  }
  for (auto& [state, records] : files) {
    std::stable_sort(records.begin(), records.end(),
                     [](const DatabaseRecord& a, const DatabaseRecord& b) { return a.ident < b.ident; });
    std::vector<DatabaseRecord> kept;
    for (std::size_t i = 0; i < records.size();) {
      std::size_t j = i + 1;
      std::size_t best = i;
      while (j < records.size() && records[j].ident == records[i].ident) {
        if (Preferred(records[j], records[best], state)) best = j;
        ++j;
      }
      for (std::size_t k = i; k < j; ++k) {
        if (k != best) db.dropped.emplace_back(records[k], records[best]);
      }
      kept.push_back(records[best]);
      i = j;
    }
    db.files[state] = std::move(kept);
  }
  for (const auto& [why, count] : leftOut) db.leftOut.push_back({why, count});

  std::unordered_map<std::string, AirportFrequencies> heard;
  for (std::size_t row = 0; row < db.frequencyRows; ++row) {
    const std::string facility(frq.Text(row, fFacility));
    if (!airportRow.contains(facility)) continue;
    const std::optional<double> mhz = frq.Value(row, fFreq, "FREQ");
    if (mhz) {
      heard[facility].Add(*mhz, frq.Text(row, fUse),
                          fSector == CsvTable::npos ? std::string_view() : frq.Text(row, fSector));
    }
  }
  auto runways = RunwaysOf(tables, airportRow);

  db.facts.cycle = db.cycle;
  db.facts.navaidCycle = db.navaidCycle;
  for (const auto& [state, records] : db.files) {
    for (const DatabaseRecord& r : records) {
      if (r.vor) continue;
      const std::size_t row = airportRow.at(r.ident);
      AirportFacts f;
      f.faaId = r.ident;
      f.icaoId = std::string(apt.Text(row, aIcao));
      f.state = state;
      const std::optional<double> elevation = apt.Value(row, aElev, "ELEV");
      if (elevation) f.elevationFt = WholeFeet(*elevation);
      if (aTpa != CsvTable::npos) {
        // The FAA gives the pattern altitude above the field; kept as given.
        const std::optional<double> tpa = apt.Value(row, aTpa, "TPA");
        if (tpa && elevation) f.patternAltitudeFt = WholeFeet(*elevation + *tpa);
        if (tpa && (*tpa > kHighPatternFt || *tpa < kLowPatternFt))
          db.oddPatterns.push_back({r.ident, state, WholeFeet(*tpa), f.elevationFt});
      }
      f.publicUse = apt.Text(row, aUse) != "PR";
      f.towered = apt.Text(row, aTower).starts_with("ATCT");
      if (auto it = runways.find(r.ident); it != runways.end()) {
        f.runways = std::move(it->second);
        if (const Runway* longest = Longest(f.runways)) {
          f.runwayLengthFt = longest->lengthFt;
          f.runwayWidthFt = longest->widthFt;
          f.runwaySurface = longest->surface;
        }
      }
      if (const auto it = heard.find(r.ident); it != heard.end()) it->second.FillFacts(f);
      db.facts.airports.push_back(std::move(f));
    }
  }
  return db;
}

}  // namespace qelvor::data
