#include "data/airport_frequencies.h"

#include <algorithm>
#include <cmath>

#include "data/nasr_database.h"

namespace qelvor::data {
namespace {

bool Transmits(long long khz) { return khz >= 118000 && khz <= 136975; }
bool NavBand(long long khz) { return khz >= 108000 && khz <= 117950; }

// The rank a use's mark gives: "LCL/P" 0, "LCL/S" 2, "LCL" 1.
int RankOf(std::string_view token) {
  if (token.ends_with("/P")) return 0;
  if (token.ends_with("/S")) return 2;
  return 1;
}

std::vector<std::string_view> Tokens(std::string_view use) {
  std::vector<std::string_view> out;
  while (!use.empty()) {
    const std::size_t blank = use.find(' ');
    if (blank != 0) out.push_back(use.substr(0, blank));
    use.remove_prefix(blank == std::string_view::npos ? use.size() : blank + 1);
  }
  return out;
}

}  // namespace

void AirportFrequencies::Add(double megahertz, std::string_view use, std::string_view sector) {
  const long long khz = std::llround(megahertz * 1000);
  const std::string text = FrequencyText(megahertz);
  auto put = [&](List& list, int rank) { list.push_back({rank, text, std::string(sector)}); };
  int broadcast = -1;
  if (use == "ATIS") broadcast = 0;
  else if (use == "D-ATIS") broadcast = 1;
  else if (use.find("AWOS") != std::string_view::npos) broadcast = 2;
  else if (use.find("ASOS") != std::string_view::npos) broadcast = 3;
  if (broadcast >= 0) {
    if (Transmits(khz)) put(broadcast_[broadcast], 1);
    else if (NavBand(khz)) put(broadcastNav_[broadcast], 1);
    return;
  }
  if (!Transmits(khz)) return;
  if (use == "CTAF") return put(ctaf_, 1);
  if (use == "UNICOM") return put(unicom_, 1);
  if (use == "CD PRE TAXI CLNC") return put(clearance_, 1);
  for (const std::string_view token : Tokens(use)) {
    const int rank = RankOf(token);
    if (token.starts_with("LCL/")) put(tower_, rank);
    else if (token.starts_with("GND/")) put(ground_, rank);
    else if (token.starts_with("CD/")) put(clearance_, rank);
    else if (token.starts_with("APCH/")) put(approach_, rank);
    else if (token.starts_with("DEP/")) put(departure_, rank);
  }
}

void AirportFrequencies::FillFacts(AirportFacts& f) const {
  // By rank, each rank in the table's order, each frequency once.
  auto sorted = [](List list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const Heard& a, const Heard& b) { return a.rank < b.rank; });
    List once;
    for (Heard& h : list) {
      const bool seen = std::any_of(once.begin(), once.end(),
                                    [&](const Heard& o) { return o.text == h.text; });
      if (!seen) once.push_back(std::move(h));
    }
    return once;
  };
  auto joined = [&](const List& list) {
    std::string out;
    for (const Heard& h : sorted(list)) out += (out.empty() ? "" : " ") + h.text;
    return out;
  };
  auto sectorOf = [&](const List& list) {
    const List s = sorted(list);
    return s.empty() ? std::string() : s.front().sector;
  };
  f.ctaf = joined(ctaf_);
  f.unicom = joined(unicom_);
  f.tower = joined(tower_);
  f.ground = joined(ground_);
  f.clearance = joined(clearance_);
  f.approach = joined(approach_);
  f.approachSector = sectorOf(approach_);
  f.departure = joined(departure_);
  f.departureSector = sectorOf(departure_);
  int kind = -1;
  for (int k = 0; k < kBroadcastKinds && kind < 0; ++k)
    if (!broadcast_[k].empty()) kind = k;
  for (int k = 0; k < kBroadcastKinds && kind < 0; ++k)
    if (!broadcastNav_[k].empty()) kind = k;
  if (kind < 0) return;
  f.atis = joined(broadcast_[kind]);
  f.atisNav = joined(broadcastNav_[kind]);
}

}  // namespace qelvor::data
