// The airspace file's reader on any bytes: it refuses the file (an
// AirspaceError naming the line) or gives areas whose every ring holds three
// points or more on the earth, inside the area's box, with limits in feet;
// and a leg tested against each area ends without fault.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "airspace/airspace_data.h"
#include "airspace/airspace_geometry.h"
#include "fuzz_support.h"

using namespace qelvor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AirspaceData parsed;
  try {
    parsed = ParseAirspace(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const AirspaceError& e) {
    FUZZ_CHECK(std::string_view(e.what()).size() > 0);
    return 0;
  }
  FUZZ_CHECK(!parsed.cycles.empty());
  for (const std::string& cycle : parsed.cycles) FUZZ_CHECK(cycle.size() == 10);
  for (const Airspace& area : parsed.areas) {
    FUZZ_CHECK(!area.rings.empty() && !area.name.empty() && area.cycle < parsed.cycles.size());
    FUZZ_CHECK(area.floor.feet >= 0 && area.ceiling.feet >= 0);
    FUZZ_CHECK(area.box.east - area.box.west < 360 * static_cast<double>(area.rings.size()) + 1);
    for (const auto& ring : area.rings) {
      FUZZ_CHECK(ring.size() >= 3);
      for (const GeoPoint& p : ring) {
        FUZZ_CHECK(std::isfinite(p.lat) && std::isfinite(p.lon) && std::abs(p.lat) <= 90);
        FUZZ_CHECK(p.lat >= area.box.south && p.lat <= area.box.north);
        FUZZ_CHECK(p.lon >= area.box.west && p.lon <= area.box.east);
      }
    }
    const auto along = LegEntry({40.85, -74.06}, {42.75, -73.8}, area);
    FUZZ_CHECK(!along || (*along >= 0 && *along <= 1));
  }
  const AirspaceIndex index(parsed);
  for (const std::size_t i : index.Near(LegBox({40.85, -74.06}, {42.75, -73.8}))) FUZZ_CHECK(i < parsed.areas.size());
  return 0;
}
