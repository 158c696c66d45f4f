#include "route/sphere_vectors.h"

#include <algorithm>

namespace qelvor {

std::vector<GeoPoint> GreatCirclePoints(GeoPoint a, GeoPoint b, double stepNm) {
  const Vec3 va = ToVector(a), vb = ToVector(b);
  const double omega = Angle(va, vb);
  const int steps = std::max(1, static_cast<int>(std::ceil(omega * kEarthRadiusNm / stepNm)));
  std::vector<GeoPoint> points{a};
  for (int i = 1; i < steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    double wa = 1 - t, wb = t;
    if (omega > 1e-9) {
      wa = std::sin((1 - t) * omega) / std::sin(omega);
      wb = std::sin(t * omega) / std::sin(omega);
    }
    points.push_back(ToGeo({wa * va.x + wb * vb.x, wa * va.y + wb * vb.y, wa * va.z + wb * vb.z}));
  }
  points.push_back(b);
  return points;
}

}  // namespace qelvor
