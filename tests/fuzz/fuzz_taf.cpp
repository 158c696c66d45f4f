// The TAF reader on any bytes: it refuses the text (a BriefingError) or
// gives forecasts whose groups are placed on the calendar in order, and
// the conditions at any instant of the period can be asked for.

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "briefing/briefing_error.h"
#include "briefing/taf.h"
#include "fuzz_support.h"

using namespace qelvor::briefing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<Taf> forecasts;
  try {
    forecasts = ParseTafs(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const BriefingError& e) {
    FUZZ_CHECK(std::string_view(e.what()).size() > 0);
    return 0;
  }
  const Minutes near = At({2027, 1, 5}, 18, 0);
  for (const Taf& t : forecasts) {
    FUZZ_CHECK(t.station.size() == 4);
    if (t.missing || t.cancelled) continue;
    FUZZ_CHECK(!t.groups.empty() && t.groups.front().kind == ChangeKind::Base);
    const PlacedTaf placed = Place(t, near);
    FUZZ_CHECK(placed.issued <= near + 1440);
    FUZZ_CHECK(placed.validTo > placed.validFrom);
    FUZZ_CHECK(placed.starts.size() == t.groups.size() && placed.ends.size() == t.groups.size());
    const Minutes step = std::max<Minutes>(97, (placed.validTo - placed.validFrom) / 40);
    for (Minutes at = placed.validFrom - 60; at <= placed.validTo + 60; at += step) {
      const ForecastAt answer = ConditionsAt(t, placed, at);
      for (const ForecastGroup* g : answer.beside)
        FUZZ_CHECK(g >= &t.groups.front() && g <= &t.groups.back() && g->kind != ChangeKind::Base);
    }
  }
  return 0;
}
