#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "airspace/airspace_data.h"
#include "airspace/airspace_geometry.h"
#include "export/navlog/airspace_pages.h"
#include "export/navlog/boundary_lines.h"
#include "export/navlog/navlog_command.h"
#include "export/navlog/navlog_model.h"
#include "export/navlog/navlog_page.h"

namespace qelvor::exporting {
namespace {

// Boston to San Francisco in nine legs: the map spans the country and
// holds most of the airspace in the file.
Navlog CrossCountry() {
  const struct {
    const char* ident;
    double lat, lon;
  } kPoints[] = {{"BOS", 42.364, -71.005}, {"ALB", 42.748, -73.802}, {"CLE", 41.411, -81.850},
                 {"ORD", 41.979, -87.905}, {"DSM", 41.534, -93.663}, {"OMA", 41.303, -95.894},
                 {"DEN", 39.862, -104.673}, {"SLC", 40.788, -111.978}, {"RNO", 39.499, -119.768},
                 {"SFO", 37.619, -122.375}};
  Navlog navlog;
  navlog.route = "BOS - ... - SFO";
  navlog.logName = "BOS-SFO";
  navlog.trueAirspeed = "150";
  navlog.speeds = "TAS 150 KT     no wind";
  for (const auto& p : kPoints) navlog.points.push_back({p.ident, p.ident, {p.lat, p.lon}, false});
  for (std::size_t i = 0; i + 1 < navlog.points.size(); ++i) {
    NavlogRow row;
    row.from = navlog.points[i].ident;
    row.to = navlog.points[i + 1].ident;
    row.tc = "270";
    row.mc = "275";
    row.distance = "250";
    row.remaining = "2000";
    row.ete = "1:40";
    row.fuel = "14.2";
    navlog.rows.push_back(row);
  }
  return navlog;
}

// Read on every run, as the command reads it.
std::vector<BoundaryLine> Boundaries() {
  return ReadBoundaryLines(std::string(QELVOR_SOURCE_DIR) + "/data/map/STATES.TXT");
}

const std::string& AirspacePath() {
  static const std::string path = std::string(QELVOR_SOURCE_DIR) + "/data/map/AIRSPACE.TXT";
  return path;
}

// The baseline: the navigation log and its map without airspace.
void BM_NavlogWithoutAirspace(benchmark::State& state) {
  const Navlog navlog = CrossCountry();
  for (auto _ : state) benchmark::DoNotOptimize(NavlogPdf(navlog, Boundaries()));
}
BENCHMARK(BM_NavlogWithoutAirspace)->Unit(benchmark::kMillisecond);

// The same with all the airspace work the command adds: the file read,
// the index, the list of every leg and the areas on the map.
void BM_NavlogWithAirspace(benchmark::State& state) {
  const Navlog navlog = CrossCountry();
  for (auto _ : state) {
    const AirspaceData data = ReadAirspace(AirspacePath());
    const AirspaceIndex index(data);
    const NavlogAirspace airspace{data, index, ListAirspace(RoutePointsOf(navlog.points), data, index, VerticalPath{4500, 0, 0, 120})};
    benchmark::DoNotOptimize(NavlogPdf(navlog, Boundaries(), &airspace));
  }
}
BENCHMARK(BM_NavlogWithAirspace)->Unit(benchmark::kMillisecond);

// The whole command for the same route, from the saved log and the
// database to the file written: with the shipped airspace, and with a file
// of the same cycle that holds no area (the navigation log without
// airspace).
class CommandRun {
 public:
  CommandRun() {
    char folder[] = "/tmp/qelvor-navlog-bench-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    dir_ = folder;
    const std::string source = QELVOR_SOURCE_DIR;
    std::filesystem::copy_file(source + "/data/QELVOR.PRO", dir_ + "/QELVOR.PRO");
    for (const char* state : {"MA", "NY", "OH", "IL", "IA", "NE", "CO", "UT", "NV", "CA"})
      std::filesystem::copy_file(source + "/data/waypoints/" + state + ".FIL", dir_ + "/" + state + ".FIL");
    const char* legs[][4] = {{"BOS", "MA", "ALB", "NY"}, {"ALB", "NY", "CLE", "OH"}, {"CLE", "OH", "ORD", "IL"},
                             {"ORD", "IL", "DSM", "IA"}, {"DSM", "IA", "OMA", "NE"}, {"OMA", "NE", "DEN", "CO"},
                             {"DEN", "CO", "SLC", "UT"}, {"SLC", "UT", "RNO", "NV"}, {"RNO", "NV", "SFO", "CA"}};
    std::ofstream log(dir_ + "/BOS-SFO", std::ios::binary);
    for (const auto& leg : legs)
      log << " 10 ," << leg[0] << "," << leg[1] << "," << leg[2] << "," << leg[3]
          << ", 270 , 250 , 100 , 14.2 ,,, 275 , 250 , 1.40 , 14.2 , 150 ,?\r\n";
    std::ofstream(dir_ + "/EMPTY.TXT") << "CYCLE 2026-04-16\nEND 0 areas\n";
    setenv("QELVOR_DRIVE_C", dir_.c_str(), 1);
    setenv("QELVOR_DRIVE_D", dir_.c_str(), 1);
    unsetenv("QELVOR_MAP");
  }
  ~CommandRun() { std::filesystem::remove_all(dir_); }

  void Run(benchmark::State& state, const std::string& airspace) {
    setenv("QELVOR_AIRSPACE", airspace.c_str(), 1);
    const std::string output = dir_ + "/nav.pdf";
    const char* argv[] = {"qelvor-export", "--navlog", "--altitude", "4500", "-o", output.c_str(), "BOS-SFO"};
    const std::string here = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    for (auto _ : state) {
      std::ostringstream out, err;
      if (RunNavlogCommand(7, argv, out, err) != 0) state.SkipWithError(err.str().c_str());
    }
    std::filesystem::current_path(here);
  }

  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

void BM_NavlogCommandWithoutAirspace(benchmark::State& state) {
  CommandRun run;
  run.Run(state, run.dir() + "/EMPTY.TXT");
}
BENCHMARK(BM_NavlogCommandWithoutAirspace)->Unit(benchmark::kMillisecond);

void BM_NavlogCommandWithAirspace(benchmark::State& state) {
  CommandRun run;
  run.Run(state, AirspacePath());
}
BENCHMARK(BM_NavlogCommandWithAirspace)->Unit(benchmark::kMillisecond);

// The list alone, from data read once.
void BM_AirspaceListNineLegs(benchmark::State& state) {
  const Navlog navlog = CrossCountry();
  const AirspaceData data = ReadAirspace(AirspacePath());
  const AirspaceIndex index(data);
  for (auto _ : state) benchmark::DoNotOptimize(ListAirspace(RoutePointsOf(navlog.points), data, index, VerticalPath{4500, 0, 0, 120}));
}
BENCHMARK(BM_AirspaceListNineLegs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qelvor::exporting
