#include "disk/waypoint_sort.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "disk/file_names.h"
#include "disk/state_file.h"
#include "platform/files/folder_transaction.h"

namespace qelvor {

SortKey SortKeyOf(const std::string& name) {
  SortKey key;
  key.fill(' ');
  std::memcpy(key.data(), name.data(), std::min(name.size(), kSortKeyLength));
  return key;
}

void ExchangeSort(std::vector<WaypointTexts>& records) {
  const std::size_t n = records.size();
  // The keys and a record order are swapped instead of the records: the
  // order of the swaps, and so the result, is the same.
  std::vector<SortKey> keys(n);
  for (std::size_t i = 0; i < n; ++i) keys[i] = SortKeyOf(records[i].name);
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (std::memcmp(keys[i].data(), keys[j].data(), kSortKeyLength) > 0) {
        std::swap(keys[i], keys[j]);
        std::swap(order[i], order[j]);
      }
    }
  }
  std::vector<WaypointTexts> sorted;
  sorted.reserve(n);
  for (std::size_t k : order) sorted.push_back(std::move(records[k]));
  records = std::move(sorted);
}

std::size_t SortStateFile(DosFiles& files, const std::string& dataPath, const std::string& state,
                          std::string& listingCopyOf) {
  const std::string path = WaypointFileName(dataPath, state);
  CheckNameLengths(path);
  // Read and written under the database's lock, so a renewal cannot come
  // between and have its file replaced by the old cycle's records.
  const FolderLock lock = LockForOwnWrite(files, path);
  const std::string bytes = ReadStateFileBytes(files, path);
  std::vector<WaypointTexts> records = StateFileRecords(bytes);
  ExchangeSort(records);
  listingCopyOf.clear();
  // What lies behind the first Ctrl-Z is no record to any reader, but it
  // was the pilot's: it stays, Ctrl-Z and all, behind the sorted records.
  const std::size_t eof = std::min(bytes.find(kCtrlZ), bytes.size());
  files.WriteFile(path, StateFileBytes(records) + bytes.substr(eof));
  return records.size();
}

}  // namespace qelvor
