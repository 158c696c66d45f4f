#include "export/navlog/map_clip.h"

#include <optional>
#include <utility>

namespace qelvor::exporting {
namespace {

struct Segment {
  PlanePoint a, b;
};

// Liang-Barsky: the part of the segment inside the rectangle, if any.
std::optional<Segment> ClipSegment(PlanePoint a, PlanePoint b, const PageRect& r) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - r.left, r.left + r.width - a.x, a.y - r.top, r.top + r.height - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return std::nullopt;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return std::nullopt;
      if (t < t1) t1 = t;
    }
  }
  return Segment{{a.x + t0 * dx, a.y + t0 * dy}, {a.x + t1 * dx, a.y + t1 * dy}};
}

}  // namespace

std::vector<std::vector<PlanePoint>> ClipPolyline(const std::vector<PlanePoint>& line,
                                                  const PageRect& rect) {
  std::vector<std::vector<PlanePoint>> parts;
  std::vector<PlanePoint> current;
  auto flush = [&] {
    if (current.size() >= 2) parts.push_back(std::move(current));
    current.clear();
  };
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const std::optional<Segment> s = ClipSegment(line[i], line[i + 1], rect);
    if (!s) {
      flush();
      continue;
    }
    // A segment that enters the rectangle starts a new part.
    const bool continues = !current.empty() && current.back().x == s->a.x && current.back().y == s->a.y;
    if (!continues) {
      flush();
      current.push_back(s->a);
    }
    current.push_back(s->b);
    // A segment that leaves the rectangle ends the part.
    if (s->b.x != line[i + 1].x || s->b.y != line[i + 1].y) flush();
  }
  flush();
  return parts;
}

}  // namespace qelvor::exporting
