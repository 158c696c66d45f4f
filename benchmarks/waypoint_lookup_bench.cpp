#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/dos_files.h"
#include "route/waypoint_files.h"

namespace qelvor {
namespace {

constexpr int kRecords = 5000;

// "A000" .. "Z999": four-character identifiers in file order.
std::string Ident(int i) {
  return std::string(1, static_cast<char>('A' + i / 1000 % 26)) +
         std::to_string(1000 + i % 1000).substr(1);
}

// A state file as large as the biggest states get and then some, with
// names and positions in the shipped files' form.
std::string GeneratedStateFile() {
  std::string bytes;
  for (int i = 0; i < kRecords; ++i) {
    const int minutes = i % 6000;
    bytes += Ident(i) + ",Generated Field Number " + std::to_string(i) + " Airport," +
             std::to_string(25 + i % 24) + "," + std::to_string(minutes / 100) + "." +
             std::to_string(10 + minutes % 90) + "," + std::to_string(80 + i % 45) + ",7.25," +
             std::to_string(i % 20 - 10) + "," + (i % 10 == 0 ? "112.2" : "") + "\r\n";
  }
  return bytes;
}

class ScratchDrive {
 public:
  ScratchDrive() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qelvor-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchDrive() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The lookup of the file's last identifier: the whole file read and every
// record scanned, the worst case of a waypoint entry.
void BM_LookupLastOf5000(benchmark::State& state) {
  const ScratchDrive drive;
  std::ofstream(drive.path() + "/TX.FIL", std::ios::binary) << GeneratedStateFile();
  const DosFiles files(std::map<char, std::string>{{'C', drive.path()}}, drive.path());
  const std::string last = Ident(kRecords - 1);
  for (auto _ : state) {
    const std::optional<WaypointRecord> found = LookupWaypoint(files, "", last, "tx");
    if (!found) {
      state.SkipWithError("last identifier not found");
      break;
    }
    benchmark::DoNotOptimize(found->latMin);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_LookupLastOf5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qelvor
