#pragma once
// Sunrise, sunset and civil twilight by the NOAA Global Monitoring
// Division's "General Solar Position Calculations": from the fractional
// year g (radians) of the day,
//   eqtime = 229.18 (0.000075 + 0.001868 cos g - 0.032077 sin g
//                    - 0.014615 cos 2g - 0.040849 sin 2g)          minutes
//   decl   = 0.006918 - 0.399912 cos g + 0.070257 sin g - 0.006758 cos 2g
//            + 0.000907 sin 2g - 0.002697 cos 3g + 0.00148 sin 3g   radians
//   ha     = arccos(cos zenith / (cos lat cos decl) - tan lat tan decl)
//   rise   = 720 - 4 (lon + ha) - eqtime,  set = 720 - 4 (lon - ha) - eqtime
// minutes after 00:00 UTC, longitude east positive, zenith 90.833 degrees
// for sunrise and sunset (refraction and the sun's radius), 96 for civil
// twilight. The equations are good to a minute or two in the latitudes
// the suite serves; the page says so.

#include <optional>

#include "briefing/utc_time.h"

namespace qelvor::briefing {

inline constexpr double kSunriseZenithDeg = 90.833;
inline constexpr double kCivilTwilightZenithDeg = 96.0;

struct SunEvents {
  // nullopt when the sun stays above (or below) that zenith all day.
  std::optional<Minutes> morning;  // rise, or the beginning of morning twilight
  std::optional<Minutes> evening;  // set, or the end of evening twilight
  bool alwaysAbove = false;        // midnight sun at that zenith
};

/// The events of the UTC date for a position (degrees, north and east
/// positive). The equations are evaluated at the event's own time of day.
SunEvents SunAt(const CivilDate& date, double latDeg, double lonDeg, double zenithDeg);

/// The 14 CFR 1.1 night: from the end of evening civil twilight to the
/// beginning of morning civil twilight, at the place and instant.
bool IsNight(Minutes instant, double latDeg, double lonDeg);

}  // namespace qelvor::briefing
