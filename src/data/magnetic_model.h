#pragma once
// The World Magnetic Model 2025 (NOAA NCEI and BGS): the magnetic
// variation of a waypoint at a date, as the state files carry it.

#include <string>

namespace qelvor::data {

namespace wmm2025 {
extern const double kEpoch;
extern const double kValidUntil;
extern const double kG[13][13];
extern const double kH[13][13];
extern const double kGDot[13][13];
extern const double kHDot[13][13];
}  // namespace wmm2025

/// The decimal year of a date at 00:00 UTC (2026-01-01 is 2026.0).
double DecimalYear(int year, int month, int day);

/// Declination in degrees, east positive, at geodetic latitude and
/// longitude (degrees, north and east positive), height in km above the
/// WGS 84 ellipsoid, at a decimal year. The database passes a field's
/// elevation above sea level for it: the geoid lies within about 0.1 km of
/// the ellipsoid, which moves no variation by a hundredth of a degree. The
/// model holds from kEpoch to kValidUntil; outside that its secular change
/// is extrapolated (see ModelValidityWarning).
double Declination(double latitude, double longitude, double heightKm, double decimalYear);

/// Empty for a decimal year the model holds for (2025.0 up to 2030.0);
/// else the sentence that says the variations of that year are
/// extrapolated past the model's validity.
std::string ModelValidityWarning(double decimalYear);

/// The variation field of a record: the declination rounded to 0.01 degree,
/// then to whole degrees with halves away from zero, west positive, never
/// "-0".
std::string VariationText(double declinationEast);

}  // namespace qelvor::data
