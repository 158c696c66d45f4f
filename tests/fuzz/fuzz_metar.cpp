// The METAR reader on any bytes: it refuses the text (a BriefingError with
// a message) or gives reports whose figures lie where the code form puts
// them, and the flight category and wind components of each can be worked.

#include <cmath>
#include <cstdint>
#include <string_view>

#include "briefing/briefing_error.h"
#include "briefing/flight_category.h"
#include "briefing/metar.h"
#include "briefing/wind_components.h"
#include "fuzz_support.h"

using namespace qelvor::briefing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<Metar> reports;
  try {
    reports = ParseMetars(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const BriefingError& e) {
    FUZZ_CHECK(std::string_view(e.what()).size() > 0);
    return 0;
  }
  for (const Metar& m : reports) {
    FUZZ_CHECK(m.station.size() == 4);
    FUZZ_CHECK(m.day >= 1 && m.day <= 31 && m.hour <= 24 && m.minute <= 59);
    if (m.wind) {
      FUZZ_CHECK(m.wind->speedKt >= 0 && (!m.wind->directionDeg || *m.wind->directionDeg <= 360));
      if (const auto w = RunwayWindOf(*m.wind, 123))
        FUZZ_CHECK(std::abs(w->steady.crosswindKt) <= m.wind->speedKt + 1e-9);
    }
    if (m.visibility) FUZZ_CHECK(std::isfinite(m.visibility->statuteMiles) && m.visibility->statuteMiles >= 0);
    if (const auto ceiling = m.CeilingFt()) FUZZ_CHECK(*ceiling >= 0 && *ceiling <= 99900);
    if (m.temperatureC) FUZZ_CHECK(std::abs(*m.temperatureC) < 100);
    if (m.altimeterInHg) FUZZ_CHECK(*m.altimeterInHg >= 0 && *m.altimeterInHg < 300);
    (void)CategoryOf(m.CeilingFt(), m.visibility);
  }
  return 0;
}
