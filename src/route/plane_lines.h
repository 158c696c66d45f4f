#pragma once
// Lines on a plane (a map's, or one in nautical miles about a ring), and
// the one thinning rule every drawn or stored outline of the suite uses.

#include <vector>

namespace qelvor {

struct PlanePoint {
  double x = 0;
  double y = 0;
};

/// Which points of the line Douglas-Peucker keeps at `tolerance` (in the
/// plane's units): none of the dropped ones lies farther than it from the
/// kept line. The ends always stay.
std::vector<bool> DouglasPeuckerKept(const std::vector<PlanePoint>& line, double tolerance);

}  // namespace qelvor
