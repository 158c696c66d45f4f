#include "briefing/density_altitude.h"

#include <cmath>

namespace qelvor::briefing {
namespace {
constexpr double kMetresPerFoot = 0.3048;
}  // namespace

double StationPressureInHg(double elevationFt, double altimeterInHg) {
  const double metres = elevationFt * kMetresPerFoot;
  return altimeterInHg * std::pow((288.0 - 0.0065 * metres) / 288.0, 5.2561);
}

double PressureAltitudeFt(double elevationFt, double altimeterInHg) {
  return 145366.45 * (1.0 - std::pow(StationPressureInHg(elevationFt, altimeterInHg) / 29.921, 0.190284));
}

double DensityAltitudeFt(double elevationFt, double altimeterInHg, double temperatureC) {
  const double fahrenheit = temperatureC * 9.0 / 5.0 + 32.0;
  const double pressure = StationPressureInHg(elevationFt, altimeterInHg);
  return 145442.16 * (1.0 - std::pow(17.326 * pressure / (459.67 + fahrenheit), 0.235));
}

}  // namespace qelvor::briefing
