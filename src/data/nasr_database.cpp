#include "data/nasr_database.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "data/chart_names.h"
#include "data/magnetic_model.h"
#include "data/nasr_checks.h"
#include "route/earth.h"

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

std::string FileState(std::string_view faaState) {
  if (faaState == "QW" || faaState == "QM" || faaState == "XL" || faaState == "UM") return "UM";
  if (kStates.contains(faaState)) return std::string(faaState);
  return "";
}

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

// The frequencies a pilot dials at an airport, by the use the FAA gives.
struct Dial {
  std::vector<std::string> ctaf, unicom, tower, ground, atis, datis, awos, asos;
};

void AddOnce(std::vector<std::string>& list, std::string text) {
  if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(std::move(text));
}

std::string Joined(const std::vector<std::string>& list) {
  std::string out;
  for (const std::string& f : list) out += (out.empty() ? "" : " ") + f;
  return out;
}

void AddFrequency(Dial& dial, std::string_view use, double mhz) {
  // Only the VHF band a light aircraft's radios tune.
  if (mhz < 108.0 || mhz >= 137.0) return;
  std::string text = FrequencyText(mhz);
  if (use == "CTAF") AddOnce(dial.ctaf, text);
  else if (use == "UNICOM") AddOnce(dial.unicom, text);
  else if (use.starts_with("LCL")) AddOnce(dial.tower, text);
  else if (use.starts_with("GND")) AddOnce(dial.ground, text);
  else if (use == "ATIS") AddOnce(dial.atis, text);
  else if (use == "D-ATIS") AddOnce(dial.datis, text);
  else if (use.find("AWOS") != std::string_view::npos) AddOnce(dial.awos, text);
  else if (use.find("ASOS") != std::string_view::npos) AddOnce(dial.asos, text);
}

struct Runway {
  int length = 0;
  std::optional<int> width;
  std::string surface;
};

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
  const std::size_t nDate = nav.Column("EFF_DATE"), nId = nav.Column("NAV_ID"),
                    nType = nav.Column("NAV_TYPE"), nState = nav.Column("STATE_CODE"),
                    nCountry = nav.Column("COUNTRY_CODE"), nStatus = nav.Column("NAV_STATUS"),
                    nName = nav.Column("NAME"), nLat = nav.Column("LAT_DECIMAL"),
                    nLon = nav.Column("LONG_DECIMAL"), nElev = nav.Column("ELEV"),
                    nFreq = nav.Column("FREQ");
  std::size_t fFacility = tables.frequencies->FindColumn("SERVICED_FACILITY");
  if (fFacility == CsvTable::npos) fFacility = frq.Column("FACILITY");
  const std::size_t fFreq = frq.Column("FREQ"), fUse = frq.Column("FREQ_USE");
  std::size_t rId = 0, rLen = 0, rWidth = 0, rSurface = 0;
  if (tables.runways) {
    const Rows rwy(*tables.runways);
    rId = rwy.Column("ARPT_ID");
    rLen = rwy.Column("RWY_LEN");
    rWidth = rwy.Column("RWY_WIDTH");
    rSurface = rwy.Column("SURFACE_TYPE_CODE");
  }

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
    const std::string faaState(countyState.empty() ? apt.Text(row, aState) : countyState);
    const std::string sourceState = FileState(faaState);
    if (apt.Text(row, aCountry) != "US" || sourceState.empty()) {
      ++leftOut["airports outside the United States"];
      continue;
    }
    if (!ValidIdent(ident)) { ++leftOut["airports without an identifier"]; continue; }
    DatabaseRecord r;
    r.ident = ident;
    r.sourceName = std::string(apt.Text(row, aName));
    const ChartNameResult name = AirportChartNameOf(r.sourceName, apt.Text(row, aCity));
    r.name = name.name;
    r.shortened = name.shortened;
    r.plainCut = name.plainCut;
    r.faaState = faaState;
    r.latitude = apt.Required(row, aLat, "LAT_DECIMAL");
    r.longitude = apt.Required(row, aLon, "LONG_DECIMAL");
    r.variation = VariationAt(r.latitude, r.longitude, apt.Value(row, aElev, "ELEV"), airportYear);
    // The state the field lies in, where a boundary holds it; the FAA's
    // state is that of the associated city.
    std::string state = boundaries.Containing(r.latitude, r.longitude);
    if (state.empty()) state = sourceState;
    r.state = state;
    if (state != sourceState) db.moved.push_back(r);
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

  std::unordered_map<std::string, Dial> dials;
  for (std::size_t row = 0; row < db.frequencyRows; ++row) {
    const std::string facility(frq.Text(row, fFacility));
    if (!airportRow.contains(facility)) continue;
    const std::optional<double> mhz = frq.Value(row, fFreq, "FREQ");
    if (mhz) AddFrequency(dials[facility], frq.Text(row, fUse), *mhz);
  }
  std::unordered_map<std::string, Runway> longest;
  if (tables.runways) {
    const Rows rwy(*tables.runways);
    for (std::size_t row = 0; row < tables.runways->Rows(); ++row) {
      const std::string facility(rwy.Text(row, rId));
      if (!airportRow.contains(facility)) continue;
      const std::optional<double> length = rwy.Value(row, rLen, "RWY_LEN");
      if (!length) continue;
      Runway& best = longest[facility];
      if (WholeFeet(*length) <= best.length) continue;
      best.length = WholeFeet(*length);
      const std::optional<double> width = rwy.Value(row, rWidth, "RWY_WIDTH");
      best.width = width ? std::optional<int>(WholeFeet(*width)) : std::nullopt;
      best.surface = std::string(rwy.Text(row, rSurface));
    }
  }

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
        // The FAA gives the pattern altitude above the field.
        const std::optional<double> tpa = apt.Value(row, aTpa, "TPA");
        if (tpa && elevation) f.patternAltitudeFt = WholeFeet(*elevation + *tpa);
      }
      f.publicUse = apt.Text(row, aUse) != "PR";
      f.towered = apt.Text(row, aTower).starts_with("ATCT");
      if (const auto it = longest.find(r.ident); it != longest.end() && it->second.length > 0) {
        f.runwayLengthFt = it->second.length;
        f.runwayWidthFt = it->second.width;
        f.runwaySurface = it->second.surface;
      }
      if (const auto it = dials.find(r.ident); it != dials.end()) {
        const Dial& d = it->second;
        f.ctaf = Joined(d.ctaf);
        f.unicom = Joined(d.unicom);
        f.tower = Joined(d.tower);
        f.ground = Joined(d.ground);
        f.atis = Joined(!d.atis.empty() ? d.atis : !d.datis.empty() ? d.datis
                        : !d.awos.empty() ? d.awos : d.asos);
      }
      db.facts.airports.push_back(std::move(f));
    }
  }
  return db;
}

}  // namespace qelvor::data
