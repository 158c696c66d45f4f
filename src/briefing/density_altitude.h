#pragma once
// The density altitude of a field from its elevation, the altimeter
// setting and the temperature, by the National Weather Service's dry-air
// formulas:
//
//   station pressure  P = A x ((288 - 0.0065 H) / 288) ^ 5.2561
//                         (A the altimeter setting in inHg, H the
//                         elevation in metres)
//   density altitude  DA = 145442.16 x (1 - (17.326 P / (459.67 + T)) ^ 0.235)
//                         (feet; T in degrees Fahrenheit)
//
// and the pressure altitude the altimeter shows at 29.92:
//
//   PA = 145366.45 x (1 - (P / 29.921) ^ 0.190284)

namespace qelvor::briefing {

/// inHg at the field; elevation in feet.
double StationPressureInHg(double elevationFt, double altimeterInHg);

double PressureAltitudeFt(double elevationFt, double altimeterInHg);

double DensityAltitudeFt(double elevationFt, double altimeterInHg, double temperatureC);

}  // namespace qelvor::briefing
