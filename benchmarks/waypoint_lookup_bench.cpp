#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/files/dos_files.h"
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

// The same generated file on a scratch drive for every benchmark here.
class StateFileDrive {
 public:
  StateFileDrive() : files_(std::map<char, std::string>{{'C', drive_.path()}}, drive_.path()) {
    std::ofstream(drive_.path() + "/TX.FIL", std::ios::binary) << GeneratedStateFile();
  }
  const DosFiles& files() const { return files_; }

 private:
  ScratchDrive drive_;
  DosFiles files_;
};

// The lookup of the file's last identifier: the whole file read and every
// record scanned, the worst case of a waypoint entry.
void BM_LookupLastOf5000(benchmark::State& state) {
  const StateFileDrive drive;
  const std::string last = Ident(kRecords - 1);
  for (auto _ : state) {
    const std::optional<WaypointRecord> found = LookupWaypoint(drive.files(), "", last, "tx");
    if (!found) {
      state.SkipWithError("last identifier not found");
      break;
    }
    benchmark::DoNotOptimize(found->latMin);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_LookupLastOf5000)->Unit(benchmark::kMillisecond);

// The baseline: the same file read the same way and its lines scanned for
// the one that starts with the identifier and a comma, nothing parsed.
void BM_PlainLineScanOf5000(benchmark::State& state) {
  const StateFileDrive drive;
  const std::string wanted = Ident(kRecords - 1) + ",";
  for (auto _ : state) {
    const std::string bytes = drive.files().ReadFile("TX.FIL");
    const std::string_view text(bytes);
    std::size_t at = 0;
    std::size_t found = std::string_view::npos;
    while (at < text.size()) {
      const std::size_t end = std::min(text.find('\n', at), text.size());
      if (text.substr(at, end - at).starts_with(wanted)) {
        found = at;
        break;
      }
      at = end + 1;
    }
    if (found == std::string_view::npos) {
      state.SkipWithError("last identifier not found");
      break;
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_PlainLineScanOf5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qelvor
