#include "route/plane_lines.h"

#include <algorithm>
#include <utility>

namespace qelvor {
namespace {

// The square of the distance from p to the segment a-b.
double SegmentDistance2(PlanePoint p, PlanePoint a, PlanePoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  const double t = len2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0);
  const double ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
  return ex * ex + ey * ey;
}

}  // namespace

std::vector<bool> DouglasPeuckerKept(const std::vector<PlanePoint>& line, double tolerance) {
  std::vector<bool> keep(line.size(), false);
  if (line.empty()) return keep;
  keep.front() = keep.back() = true;
  std::vector<std::pair<std::size_t, std::size_t>> stack{{0, line.size() - 1}};
  while (!stack.empty()) {
    const auto [first, last] = stack.back();
    stack.pop_back();
    double worst = 0;
    std::size_t index = 0;
    for (std::size_t i = first + 1; i < last; ++i) {
      const double d = SegmentDistance2(line[i], line[first], line[last]);
      if (d > worst) {
        worst = d;
        index = i;
      }
    }
    if (index > 0 && worst > tolerance * tolerance) {
      keep[index] = true;
      stack.push_back({first, index});
      stack.push_back({index, last});
    }
  }
  return keep;
}

}  // namespace qelvor
