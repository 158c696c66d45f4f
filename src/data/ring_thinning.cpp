#include "data/ring_thinning.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "route/earth.h"

namespace qelvor::data {
namespace {

// Rounding to five decimals takes at most 0.0004 NM of the bound; the
// thinning keeps to the rest.
constexpr double kThinningNm = 0.045;

struct Plane {
  double x, y;
};

// Distance in the plane from p to the segment a-b.
double SegmentDistance(Plane p, Plane a, Plane b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  const double t = len2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Which points Douglas-Peucker keeps at `tolerance`; the ends always stay.
std::vector<bool> Kept(const std::vector<Plane>& plane, double tolerance) {
  std::vector<bool> keep(plane.size(), false);
  keep.front() = keep.back() = true;
  std::vector<std::pair<std::size_t, std::size_t>> stack{{0, plane.size() - 1}};
  while (!stack.empty()) {
    const auto [first, last] = stack.back();
    stack.pop_back();
    double worst = 0;
    std::size_t index = 0;
    for (std::size_t i = first + 1; i < last; ++i) {
      const double d = SegmentDistance(plane[i], plane[first], plane[last]);
      if (d > worst) worst = d, index = i;
    }
    if (index > 0 && worst > tolerance) {
      keep[index] = true;
      stack.push_back({first, index});
      stack.push_back({index, last});
    }
  }
  return keep;
}

}  // namespace

// Distances are taken on a plane in nautical miles around the ring's
// middle latitude; a degree of longitude is shorter on that plane than on
// the earth wherever the ring comes nearer the equator, so the tolerance
// shrinks by the largest such ratio and the bound holds on the earth.
std::vector<GeoPoint> ThinnedRing(const std::vector<GeoPoint>& ring) {
  std::vector<GeoPoint> open(ring.begin(), ring.end() - 1);
  if (ring.size() < 4) return open;
  double south = std::numeric_limits<double>::infinity(), north = -south;
  for (const GeoPoint& p : ring) south = std::min(south, p.lat), north = std::max(north, p.lat);
  const double mid = (south + north) / 2, cosMid = std::cos(mid * kRadiansPerDegree);
  const double nearest = south <= 0 && north >= 0 ? 0 : std::min(std::abs(south), std::abs(north));
  const double stretch = std::max(1.0, std::cos(nearest * kRadiansPerDegree) / cosMid);
  std::vector<Plane> plane;
  plane.reserve(ring.size());
  for (const GeoPoint& p : ring)
    plane.push_back({WrapLongitude(p.lon - ring.front().lon) * 60 * cosMid, (p.lat - mid) * 60});
  const std::vector<bool> keep = Kept(plane, kThinningNm / stretch);
  std::vector<GeoPoint> kept;
  for (std::size_t i = 0; i + 1 < ring.size(); ++i)
    if (keep[i]) kept.push_back(ring[i]);
  return kept.size() < 3 ? open : kept;
}

std::string Degrees(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.5f", value);
  const std::string s = text;
  return s.starts_with("-") && s.find_first_not_of("-0.") == std::string::npos ? s.substr(1) : s;
}

}  // namespace qelvor::data
