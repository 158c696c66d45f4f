#include "briefing/wind_components.h"

#include <cmath>
#include <numbers>

namespace qelvor::briefing {

Components ComponentsOf(double windFromDeg, double speedKt, double runwayHeadingDeg) {
  const double angle = (windFromDeg - runwayHeadingDeg) * std::numbers::pi / 180.0;
  return {speedKt * std::cos(angle), speedKt * std::sin(angle)};
}

std::optional<RunwayWind> RunwayWindOf(const SurfaceWind& wind, double runwayHeadingDeg) {
  if (wind.Calm()) return RunwayWind{{0, 0}, std::nullopt};
  if (!wind.directionDeg) return std::nullopt;
  RunwayWind result{ComponentsOf(*wind.directionDeg, wind.speedKt, runwayHeadingDeg), std::nullopt};
  if (wind.gustKt) result.gust = ComponentsOf(*wind.directionDeg, *wind.gustKt, runwayHeadingDeg);
  return result;
}

}  // namespace qelvor::briefing
