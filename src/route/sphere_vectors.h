#pragma once
// Positions as unit vectors from the earth's centre, on the one sphere of
// earth.h: great circles as planes through the centre, so that an arc's
// points, its crossings and the angle between two points stay exact for
// legs of any length, short ones included.

#include <cmath>
#include <vector>

#include "route/earth.h"

namespace qelvor {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

inline Vec3 ToVector(GeoPoint p) {
  const double lat = p.lat * kRadiansPerDegree, lon = p.lon * kRadiansPerDegree;
  return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

inline GeoPoint ToGeo(Vec3 v) {
  return {std::atan2(v.z, std::hypot(v.x, v.y)) / kRadiansPerDegree, std::atan2(v.y, v.x) / kRadiansPerDegree};
}

inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double Norm(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Scaled(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }

/// The angle between two points seen from the earth's centre, in radians;
/// from the cross and dot products, so that it stays exact for short legs.
inline double Angle(Vec3 a, Vec3 b) { return std::atan2(Norm(Cross(a, b)), Dot(a, b)); }

/// Points along the great circle from a to b, no more than stepNm apart,
/// both ends included.
std::vector<GeoPoint> GreatCirclePoints(GeoPoint a, GeoPoint b, double stepNm);

}  // namespace qelvor
