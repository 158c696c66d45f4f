#include "renewal/database_changes.h"

#include <cmath>
#include <cstdio>

#include "route/great_circle.h"
#include "shell/numbers.h"

namespace qelvor::renewal {
namespace {

struct Placed {
  std::string state;
  const WaypointTexts* record;
};

bool IsVor(const WaypointTexts& r) { return !r.frequency.empty(); }

std::map<std::string, Placed> ByIdent(const RecordsByState& states, bool vors) {
  std::map<std::string, Placed> out;
  for (const auto& [state, records] : states) {
    for (const WaypointTexts& r : records) {
      if (IsVor(r) == vors) out.emplace(r.ident, Placed{state, &r});
    }
  }
  return out;
}

double Degrees(const std::string& degrees, const std::string& minutes) {
  return DecimalDegrees<double>(numbers::NumericValue(degrees), numbers::NumericValue(minutes));
}

double DistanceNm(const WaypointTexts& a, const WaypointTexts& b) {
  return GreatCircle(Degrees(a.latDeg, a.latMin), Degrees(a.lonDeg, a.lonMin),
                     Degrees(b.latDeg, b.latMin), Degrees(b.lonDeg, b.lonMin))
      .distanceNm;
}

// The facts' frequency columns by airport: ident -> column -> value.
using Frequencies = std::map<std::string, std::map<std::string, std::string>>;

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1) {
    fields.push_back(line.substr(at, tab - at));
  }
  fields.push_back(line.substr(at));
  return fields;
}

Frequencies FrequenciesOf(const std::string& facts) {
  static const char* const kColumns[] = {"CTAF", "UNICOM", "TWR", "GND", "ATIS"};
  Frequencies out;
  std::vector<std::string> header;
  std::map<std::string, std::size_t> column;
  for (std::size_t at = 0; at < facts.size();) {
    std::size_t end = facts.find('\n', at);
    if (end == std::string::npos) end = facts.size();
    std::string line = facts.substr(at, end - at);
    at = end + 1;
    if (line.ends_with('\r')) line.pop_back();
    if (line.starts_with("CYCLE\t") || line.empty()) continue;
    const std::vector<std::string> fields = SplitTabs(line);
    if (header.empty()) {
      header = fields;
      for (std::size_t i = 0; i < fields.size(); ++i) column[fields[i]] = i;
      continue;
    }
    for (const char* name : kColumns) {
      const auto it = column.find(name);
      if (it != column.end() && it->second < fields.size()) out[fields[0]][name] = fields[it->second];
    }
  }
  return out;
}

}  // namespace

std::string PositionText(const WaypointTexts& r) {
  const double lat = Degrees(r.latDeg, r.latMin);
  const double lon = Degrees(r.lonDeg, r.lonMin);
  return r.latDeg + " " + r.latMin + (lat < 0 ? " S " : " N ") + r.lonDeg + " " + r.lonMin +
         (lon < 0 ? " E" : " W");
}

CycleChanges ChangesBetween(const RecordsByState& before, const RecordsByState& after,
                            const std::string& factsBefore, const std::string& factsAfter) {
  CycleChanges changes;
  const auto vorsBefore = ByIdent(before, true);
  const auto vorsAfter = ByIdent(after, true);
  for (const auto& [ident, old] : vorsBefore) {
    const auto now = vorsAfter.find(ident);
    const std::string name = old.state + " " + ident + " ";
    if (now == vorsAfter.end()) {
      changes.vorsGone.push_back(name + old.record->name);
    } else if (now->second.record->frequency != old.record->frequency) {
      changes.vorFrequencies.push_back(name + now->second.record->name + " " +
                                       old.record->frequency + " -> " +
                                       now->second.record->frequency);
    }
  }
  const auto airportsBefore = ByIdent(before, false);
  const auto airportsAfter = ByIdent(after, false);
  for (const auto& [ident, old] : airportsBefore) {
    const auto now = airportsAfter.find(ident);
    if (now == airportsAfter.end()) {
      changes.airportsClosed.push_back(old.state + " " + ident + " " + old.record->name);
      continue;
    }
    const WaypointTexts& n = *now->second.record;
    const std::string name = now->second.state + " " + ident + " ";
    if (n.name != old.record->name) {
      changes.airportsRenamed.push_back(name + old.record->name + " -> " + n.name);
    }
    if (const double moved = DistanceNm(*old.record, n); moved > kMoveWorthTellingNm) {
      char miles[32];
      std::snprintf(miles, sizeof miles, "%.1f", moved);
      changes.airportsMoved.push_back(name + n.name + " " + miles + " NM");
    }
  }
  for (const auto& [ident, now] : airportsAfter) {
    if (!airportsBefore.contains(ident)) {
      changes.airportsNew.push_back(now.state + " " + ident + " " + now.record->name);
    }
  }
  if (!factsBefore.empty() && !factsAfter.empty()) {
    const Frequencies was = FrequenciesOf(factsBefore);
    const Frequencies is = FrequenciesOf(factsAfter);
    for (const auto& [ident, columns] : is) {
      const auto old = was.find(ident);
      const auto placed = airportsAfter.find(ident);
      if (old == was.end() || placed == airportsAfter.end()) continue;
      for (const auto& [column, value] : columns) {
        const auto oldValue = old->second.find(column);
        const std::string previous = oldValue == old->second.end() ? "" : oldValue->second;
        if (previous == value) continue;
        changes.airportFrequencies.push_back(placed->second.state + " " + ident + " " + column +
                                             " " + (previous.empty() ? "none" : previous) +
                                             " -> " + (value.empty() ? "none" : value));
      }
    }
  }
  return changes;
}

}  // namespace qelvor::renewal
