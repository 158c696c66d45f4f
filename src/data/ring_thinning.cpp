#include "data/ring_thinning.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "route/earth.h"
#include "route/plane_lines.h"

namespace qelvor::data {
namespace {

// Rounding to five decimals takes at most 0.0004 NM of the bound; the
// thinning keeps to the rest.
constexpr double kThinningNm = 0.045;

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
  std::vector<PlanePoint> plane;
  plane.reserve(ring.size());
  for (const GeoPoint& p : ring)
    plane.push_back({WrapLongitude(p.lon - ring.front().lon) * 60 * cosMid, (p.lat - mid) * 60});
  const std::vector<bool> keep = DouglasPeuckerKept(plane, kThinningNm / stretch);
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
