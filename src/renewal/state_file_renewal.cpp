#include "renewal/state_file_renewal.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <tuple>

#include "disk/state_file.h"
#include "disk/waypoint_sort.h"
#include "platform/files/dos_files.h"

namespace qelvor {
namespace {

auto Fields(const WaypointTexts& t) {
  return std::tie(t.ident, t.name, t.latDeg, t.latMin, t.lonDeg, t.lonMin, t.variation,
                  t.frequency);
}

struct SameTexts {
  bool operator()(const WaypointTexts& a, const WaypointTexts& b) const {
    return Fields(a) < Fields(b);
  }
};

// The records before the first Ctrl-Z; none for a file without any.
std::vector<WaypointTexts> RecordsOf(std::string_view bytes) {
  const std::string readable(bytes.substr(0, std::min(bytes.find(kCtrlZ), bytes.size())));
  if (readable.find_first_not_of(" \t\r\n") == std::string::npos) return {};
  return StateFileRecords(readable);
}

bool SortedByName(const std::vector<WaypointTexts>& records) {
  if (records.size() < 2) return false;
  for (std::size_t i = 1; i < records.size(); ++i)
    if (SortKeyOf(records[i - 1].name) > SortKeyOf(records[i].name)) return false;
  return true;
}

}  // namespace

RenewedStateFile RenewStateFile(const std::vector<WaypointTexts>& shippedBefore,
                                std::string_view copyBytes, std::string_view shippedNowBytes) {
  std::set<WaypointTexts, SameTexts> shipped(shippedBefore.begin(), shippedBefore.end());
  std::vector<WaypointTexts> now = RecordsOf(shippedNowBytes);
  // A record the new cycle holds as it is is no pilot's either: a renewal
  // cut short and run again keeps no second copy of the new records.
  shipped.insert(now.begin(), now.end());
  const std::vector<WaypointTexts> copy = RecordsOf(copyBytes);
  RenewedStateFile result;
  std::map<std::string, const WaypointTexts*> pilotIdents;
  for (const WaypointTexts& record : copy) {
    if (shipped.count(record) != 0) continue;
    result.kept.push_back(record);
  }
  for (const WaypointTexts& record : result.kept) pilotIdents.emplace(record.ident, &record);
  std::vector<WaypointTexts> records;
  for (WaypointTexts& record : now) {
    if (const auto pilot = pilotIdents.find(record.ident); pilot != pilotIdents.end()) {
      result.hidden.emplace_back(*pilot->second, record);
      continue;
    }
    records.push_back(std::move(record));
  }
  result.shippedRecords = records.size();
  records.insert(records.end(), result.kept.begin(), result.kept.end());
  if (SortedByName(copy)) ExchangeSort(records);
  const std::size_t eof = std::min(copyBytes.find(kCtrlZ), copyBytes.size());
  result.bytes = StateFileBytes(records) + std::string(copyBytes.substr(eof));
  return result;
}

}  // namespace qelvor
