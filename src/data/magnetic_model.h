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
/// longitude (degrees, north and east positive), height in km above mean
/// sea level, at a decimal year.
double Declination(double latitude, double longitude, double heightKm, double decimalYear);

/// The variation field of a record: the declination rounded to 0.01 degree,
/// then to whole degrees with halves away from zero, west positive, never
/// "-0".
std::string VariationText(double declinationEast);

}  // namespace qelvor::data
