// An import of a NASR download the size of the real tables (about 20,000
// airports, 1,600 navaids, 40,000 frequency rows) beside a plain read of
// the same bytes.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "data/csv_table.h"
#include "data/nasr_database.h"
#include "data/state_boundaries.h"

namespace qelvor::data {
namespace {

constexpr int kAirports = 20000;
constexpr int kNavaids = 1600;
constexpr int kFrequencies = 40000;

std::string Ident(int i) {
  std::string id = "A000";
  id[0] = static_cast<char>('A' + i / 1000 % 26);
  id[1] = static_cast<char>('0' + i / 100 % 10);
  id[2] = static_cast<char>('0' + i / 10 % 10);
  id[3] = static_cast<char>('0' + i % 10);
  return id;
}

struct Download {
  std::string airports, navaids, frequencies, boundaries;
  std::size_t Bytes() const { return airports.size() + navaids.size() + frequencies.size(); }
};

const Download& Generated() {
  static const Download d = [] {
    Download out;
    const char* states[] = {"FL", "TX", "CA", "AK", "NY", "OH", "WA", "CO"};
    const double lat[] = {28.5, 31.0, 36.5, 62.0, 42.8, 40.3, 47.4, 39.0};
    const double lon[] = {-81.5, -99.0, -119.5, -150.0, -75.5, -82.8, -120.5, -105.5};
    std::ostringstream a;
    a << "\"EFF_DATE\",\"SITE_TYPE_CODE\",\"STATE_CODE\",\"ARPT_ID\",\"CITY\",\"COUNTRY_CODE\","
         "\"ARPT_NAME\",\"ARPT_STATUS\",\"LAT_DECIMAL\",\"LONG_DECIMAL\",\"ELEV\",\"ICAO_ID\","
         "\"FACILITY_USE_CODE\",\"TWR_TYPE_CODE\",\"COUNTY_ASSOC_STATE\",\"TPA\"\r\n";
    for (int i = 0; i < kAirports; ++i) {
      const int s = i % 8;
      a << "\"2026/09/03\",\"" << (i % 4 == 3 ? "H" : "A") << "\",\"" << states[s] << "\",\""
        << Ident(i) << "\",\"SOMEWHERE\",\"US\",\"GENERATED " << i
        << (i % 7 == 0 ? " MUNICIPAL AIRPORT/SOMEBODY JONES FIELD" : " RGNL") << "\",\"O\","
        << lat[s] + (i % 100) * 0.01 << "," << lon[s] - (i % 97) * 0.01 << "," << 100 + i % 900
        << ",\"" << (i % 5 == 0 ? "K" + Ident(i).substr(1) : "") << "\",\"PU\",\"NON-ATCT\",\"\","
        << (i % 10 == 0 ? "1000" : "") << "\r\n";
    }
    out.airports = a.str();
    std::ostringstream n;
    n << "\"EFF_DATE\",\"NAV_ID\",\"NAV_TYPE\",\"STATE_CODE\",\"COUNTRY_CODE\",\"NAV_STATUS\","
         "\"NAME\",\"LAT_DECIMAL\",\"LONG_DECIMAL\",\"ELEV\",\"FREQ\"\r\n";
    for (int i = 0; i < kNavaids; ++i) {
      const int s = i % 8;
      n << "\"2026/09/03\",\"" << Ident(i).substr(1) << "\",\"" << (i % 2 ? "VORTAC" : "NDB")
        << "\",\"" << states[s] << "\",\"US\",\"OPERATIONAL IFR\",\"NAVAID " << i << "\","
        << lat[s] + (i % 50) * 0.02 << "," << lon[s] - (i % 40) * 0.02 << ",500,"
        << 108.0 + (i % 200) * 0.05 << "\r\n";
    }
    out.navaids = n.str();
    std::ostringstream f;
    f << "\"EFF_DATE\",\"FACILITY\",\"SERVICED_FACILITY\",\"FREQ\",\"FREQ_USE\"\r\n";
    const char* uses[] = {"CTAF", "UNICOM", "LCL/P", "GND/P", "ATIS", "APCH/P DEP/P"};
    for (int i = 0; i < kFrequencies; ++i) {
      f << "\"2026/09/03\",\"" << Ident(i / 2) << "\",\"" << Ident(i / 2) << "\","
        << 118.0 + (i % 300) * 0.025 << ",\"" << uses[i % 6] << "\"\r\n";
    }
    out.frequencies = f.str();
    std::ifstream in(std::string(QELVOR_SOURCE_DIR) + "/data/boundaries/STATES.POL", std::ios::binary);
    std::ostringstream b;
    b << in.rdbuf();
    out.boundaries = b.str();
    return out;
  }();
  return d;
}

void BM_NasrImport(benchmark::State& state) {
  const Download& d = Generated();
  for (auto _ : state) {
    NasrTables tables;
    tables.airports.emplace("APT_BASE.csv", d.airports);
    tables.navaids.emplace("NAV_BASE.csv", d.navaids);
    tables.frequencies.emplace("FRQ.csv", d.frequencies);
    const BuiltDatabase db = BuildDatabase(tables, StateBoundaries::Parse(d.boundaries));
    const auto files = StateFiles(db);
    const std::string facts = AirportFactsBytes(db.facts);
    benchmark::DoNotOptimize(files.size() + facts.size());
    // What the tables hold of the download, per byte of it: the text once
    // and the places of its fields (the goal is at most 3).
    const std::size_t held = tables.airports->MemoryBytes() + tables.navaids->MemoryBytes() +
                             tables.frequencies->MemoryBytes();
    state.counters["held_per_csv_byte"] =
        static_cast<double>(held) / static_cast<double>(d.Bytes());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.Bytes()));
}
BENCHMARK(BM_NasrImport)->Unit(benchmark::kMillisecond);

// The baseline: every byte of the same tables looked at once (the lines
// counted), as the least a reader must do.
void BM_NasrPlainRead(benchmark::State& state) {
  const Download& d = Generated();
  for (auto _ : state) {
    std::size_t lines = 0;
    for (const std::string* table : {&d.airports, &d.navaids, &d.frequencies}) {
      for (const char c : *table) lines += c == '\n';
    }
    benchmark::DoNotOptimize(lines);
    // The baseline holds the bytes once and nothing else.
    state.counters["held_per_csv_byte"] = 1.0;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.Bytes()));
}
BENCHMARK(BM_NasrPlainRead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qelvor::data
