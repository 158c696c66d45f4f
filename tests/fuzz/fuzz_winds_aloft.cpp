// The winds aloft (FB) reader on any bytes: it refuses the text (a
// BriefingError with a message) or gives stations whose groups decode to
// directions of 0 to 360 in tens, speeds below 200 kt and temperatures a
// forecast can hold, and the wind at any altitude is worked without fault.

#include <cmath>
#include <cstdint>
#include <string_view>

#include "briefing/briefing_error.h"
#include "briefing/winds_aloft.h"
#include "fuzz_support.h"

using namespace qelvor::briefing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WindsAloft forecast;
  try {
    forecast = ParseWindsAloft(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const BriefingError& e) {
    FUZZ_CHECK(std::string_view(e.what()).size() > 0);
    return 0;
  }
  FUZZ_CHECK(!forecast.levelsFt.empty() && !forecast.stations.empty());
  for (const WindsAloftStation& station : forecast.stations) {
    FUZZ_CHECK(station.levels.size() <= forecast.levelsFt.size());
    for (const LevelForecast& level : station.levels) {
      if (!level.hasWind) continue;
      FUZZ_CHECK(level.direction >= 0 && level.direction <= 360 && std::fmod(level.direction, 10) == 0);
      FUZZ_CHECK(level.speed >= 0 && level.speed < 200);
      if (level.temperature) FUZZ_CHECK(*level.temperature > -100 && *level.temperature < 100);
    }
    for (const double altitude : {0.0, 2500.0, 3000.0, 12000.0, 39000.0, 45000.0}) {
      if (const auto wind = WindAt(forecast, station, altitude)) {
        FUZZ_CHECK(wind->direction >= 0 && wind->direction <= 360 && wind->speed >= 0);
        if (wind->temperature) FUZZ_CHECK(std::isfinite(*wind->temperature));
      }
    }
  }
  return 0;
}
