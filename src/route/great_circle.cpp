#include "route/great_circle.h"

#include <cmath>

namespace qelvor {

namespace {

double Square(double x) { return x * x; }

}  // namespace

CourseAndDistance GreatCircle(double lat1, double lon1, double lat2,
                              double lon2) {
  const double phi1 = lat1 * kRadiansPerDegree;
  const double phi2 = lat2 * kRadiansPerDegree;
  // East-positive longitude difference: the usual formulas are written that
  // way round, and the log holds longitudes positive west.
  const double dLambda = (lon1 - lon2) * kRadiansPerDegree;
  const double dPhi = phi2 - phi1;

  const double sinHalfDLambda = std::sin(dLambda / 2.0);
  const double haversine =
      Square(std::sin(dPhi / 2.0)) +
      std::cos(phi1) * std::cos(phi2) * Square(sinHalfDLambda);
  const double h = std::fmin(std::fmax(haversine, 0.0), 1.0);
  const double arc = 2.0 * std::atan2(std::sqrt(h), std::sqrt(1.0 - h));

  // North component cos(phi1) sin(phi2) - sin(phi1) cos(phi2) cos(dLambda),
  // rewritten so that short legs do not lose it to cancellation.
  const double east = std::sin(dLambda) * std::cos(phi2);
  const double north = std::sin(dPhi) + 2.0 * std::sin(phi1) *
                                            std::cos(phi2) *
                                            Square(sinHalfDLambda);
  const double fromNorth = std::atan2(std::fabs(east), north) / kRadiansPerDegree;
  // West (or the same meridian) is decided by the longitudes alone, so that
  // a destination at a pole keeps the side it was reached from.
  const bool westOrSameMeridian = std::sin(dLambda) <= 0.0;
  double course = westOrSameMeridian ? 360.0 - fromNorth : fromNorth;
  // From a pole every way is south (north from the south pole); the
  // formula's angle there is only what the longitudes' rounding leaves.
  if (lat1 == 90.0) course = 180.0;
  if (lat1 == -90.0) course = 0.0;

  return {arc * kEarthRadiusNm, course};
}

bool Antipodes(double lat1, double lon1, double lat2, double lon2) {
  // Longitude difference in turns: 0.5 the opposite meridian.
  const double turns = std::fmod(std::fabs(lon1 - lon2), 360.0) / 360.0;
  const bool atPole = std::fabs(lat1) == 90.0 || std::fabs(lat2) == 90.0;
  return lat1 == -lat2 && turns == 0.5 && !atPole;
}

bool NoSingleGreatCircle(double lat1, double lon1, double lat2, double lon2) {
  const double turns = std::fmod(std::fabs(lon1 - lon2), 360.0) / 360.0;
  const bool samePoint = lat1 == lat2 && (turns == 0.0 || std::fabs(lat1) == 90.0);
  return samePoint || Antipodes(lat1, lon1, lat2, lon2);
}

}  // namespace qelvor
