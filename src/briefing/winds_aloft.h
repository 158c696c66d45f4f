#pragma once
// The winds and temperatures aloft forecast (FB) as the briefing gives it,
// read into winds per station and level, and the wind at one altitude.
//
// The text: a few header lines ("DATA BASED ON 021200Z", "VALID 021800Z
// FOR USE 1400-2100Z. TEMPS NEG ABV 24000"), then the line "FT  3000
// 6000 ..." of the levels (feet MSL), then one line per station: its
// identifier and one group per level, each group ending in the column its
// level's figure ends in on the FT line. A group is DDSS (direction in
// tens of degrees true, speed in knots) and then the temperature in whole
// degrees C with its sign; above the TEMPS NEG ABV level the sign is left
// out and the temperature is negative. 9900 is light and variable; DD 51
// to 86 is DD - 50 with the speed plus 100 knots, and 99 knots in such a
// group means 199 or more. A blank group is a level not forecast.
//
// Notation: direction in degrees true the wind blows from, 1..360; speed
// in knots; temperature in degrees C; altitude in feet MSL.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qelvor::briefing {

/// The longest forecast text read: a whole bulletin is a few kilobytes.
inline constexpr std::size_t kLongestWindsText = 256 * 1024;

struct LevelForecast {
  bool hasWind = false;
  double direction = 0;  // 0 with speed 0 when light and variable
  double speed = 0;
  std::optional<int> temperature;
};

struct WindsAloftStation {
  std::string id;                     // "ORL"
  std::vector<LevelForecast> levels;  // one per level of the forecast
};

struct WindsAloft {
  std::string basedOn;          // "021200Z", empty when the text does not say
  std::string valid;            // "021800Z"
  std::string forUse;           // "1400-2100Z"
  std::vector<int> levelsFt;    // 3000, 6000, ...
  std::vector<WindsAloftStation> stations;
};

/// The wind (and temperature) at one altitude.
struct AltitudeWind {
  int direction = 0;  // whole degrees 1..360; 0 with speed 0 when calm
  int speed = 0;      // whole knots
  // The same wind before it is rounded for the page: what the ground
  // speed, the time and the fuel are worked from.
  double exactDirection = 0;
  double exactSpeed = 0;
  std::optional<double> temperature;  // degrees C, as interpolated
  /// Below the lowest level with a temperature: that level (feet), whose
  /// difference from the standard atmosphere the temperature carries down.
  std::optional<int> temperatureCarriedFromFt;
};

/// A wind of whole figures, as a pilot gives one: exactly those.
AltitudeWind WholeWind(int direction, int speed);

/// The standard atmosphere's temperature at altitudeFt: 15 C at sea level,
/// 1.98 C less per 1,000 ft.
double IsaTemperatureC(double altitudeFt);

/// The forecast of a text. Throws BriefingError naming the line for a text
/// with no FT line, no station, a group that is none of the forms above, or
/// an unsigned temperature at or below the TEMPS NEG ABV level.
WindsAloft ParseWindsAloft(std::string_view text);

/// The wind of one group ("0809+14", "731960", "9900", ""); levelFt and
/// negativeAbove decide what an unsigned temperature means. nullopt for a
/// blank group; throws BriefingError (without a line) for a malformed one.
std::optional<LevelForecast> DecodeWindGroup(std::string_view group, int levelFt,
                                             int negativeAboveFt);

/// The wind at altitudeFt at the station: linear between the two levels of
/// the forecast that bracket it (the level itself when it is one),
/// direction and speed taken as a vector; the lowest level stands for any
/// altitude below it. nullopt when a bracketing level's group is blank at
/// the station, or the altitude is above the forecast's top level. The
/// temperature is linear between the levels that give one; below the
/// lowest of them (the FB gives none at 3,000 ft) it is the standard
/// atmosphere's at the altitude plus that level's difference from it.
std::optional<AltitudeWind> WindAt(const WindsAloft& forecast, const WindsAloftStation& station,
                                   double altitudeFt);

}  // namespace qelvor::briefing
