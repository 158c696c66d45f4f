#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "disk/state_file.h"
#include "disk/waypoint_sort.h"
#include "platform/files/dos_files.h"

namespace qelvor {
namespace {

// The largest shipped state file, 1,615 records.
std::string ShippedTexas() {
  std::ifstream in(std::string(QELVOR_SOURCE_DIR) + "/data/waypoints/TX.FIL", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  if (bytes.str().empty()) throw std::runtime_error("data/waypoints/TX.FIL missing");
  return bytes.str();
}

class ScratchDrive {
 public:
  ScratchDrive() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "qelvor-sort-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchDrive() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  void Put(const std::string& bytes) const {
    std::ofstream(path_ + "/TX.FIL", std::ios::binary | std::ios::trunc) << bytes;
  }

 private:
  std::string path_;
};

// The disk-menu sort of TX.FIL as the pilot gets it: read, exchange sort,
// rewrite through a temporary file. Each pass starts from the shipped
// (unsorted) order.
void BM_SortAndRewriteTX(benchmark::State& state) {
  const std::string unsorted = ShippedTexas();
  const ScratchDrive drive;
  DosFiles files(std::map<char, std::string>{{'C', drive.path()}}, drive.path());
  std::string marker;
  for (auto _ : state) {
    state.PauseTiming();
    drive.Put(unsorted);
    state.ResumeTiming();
    benchmark::DoNotOptimize(SortStateFile(files, "", "TX", marker));
  }
  state.SetItemsProcessed(state.iterations() * 1615);
}
BENCHMARK(BM_SortAndRewriteTX)->Unit(benchmark::kMillisecond);

// Baseline: the same read and rewrite around std::stable_sort of the same
// 25-character keys.
void BM_StableSortAndRewriteTX(benchmark::State& state) {
  const std::string unsorted = ShippedTexas();
  const ScratchDrive drive;
  DosFiles files(std::map<char, std::string>{{'C', drive.path()}}, drive.path());
  for (auto _ : state) {
    state.PauseTiming();
    drive.Put(unsorted);
    state.ResumeTiming();
    std::vector<WaypointTexts> records = ReadStateFile(files, "TX.FIL");
    std::stable_sort(records.begin(), records.end(),
                     [](const WaypointTexts& a, const WaypointTexts& b) {
                       return std::memcmp(SortKeyOf(a.name).data(), SortKeyOf(b.name).data(),
                                          kSortKeyLength) < 0;
                     });
    files.WriteFile("TX.FIL", StateFileBytes(records));
  }
  state.SetItemsProcessed(state.iterations() * 1615);
}
BENCHMARK(BM_StableSortAndRewriteTX)->Unit(benchmark::kMillisecond);

// The exchange sort alone, in memory.
void BM_ExchangeSortTX(benchmark::State& state) {
  const ScratchDrive drive;
  drive.Put(ShippedTexas());
  DosFiles files(std::map<char, std::string>{{'C', drive.path()}}, drive.path());
  const std::vector<WaypointTexts> records = ReadStateFile(files, "TX.FIL");
  for (auto _ : state) {
    std::vector<WaypointTexts> copy = records;
    ExchangeSort(copy);
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_ExchangeSortTX)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qelvor
