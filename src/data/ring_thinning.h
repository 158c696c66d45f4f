#pragma once
// An airspace ring thinned for the airspace file: Douglas-Peucker on a
// plane in nautical miles, with a tolerance that keeps every point of the
// source within kMaxRingErrorNm of what is kept, on the earth. The same
// rule as tools/map/airspace.js, which makes the shipped file.

#include <string>
#include <vector>

#include "route/earth.h"

namespace qelvor::data {

/// The bound a pilot can rely on, against the source's own points (NM).
inline constexpr double kMaxRingErrorNm = 0.05;

/// The closed ring (its last point repeats its first) thinned, without the
/// closing point; a ring smaller than the tolerance keeps its own points.
std::vector<GeoPoint> ThinnedRing(const std::vector<GeoPoint>& ring);

/// Degrees with five decimals, as the file writes them ("-83.74474"; never
/// "-0.00000"). Five decimals move a point by at most 0.0004 NM.
std::string Degrees(double value);

}  // namespace qelvor::data
