#include "export/navlog/airspace_map.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "export/navlog/airspace_list.h"
#include "export/navlog/map_clip.h"

namespace qelvor::exporting {
namespace {

using paper::Color;
using paper::Point;

constexpr Color kBlue{0.0, 0.33, 0.72};
constexpr Color kMagenta{0.72, 0.0, 0.45};
constexpr Color kWhite{1, 1, 1};
// Points of a ring nearer than this on the page are one point there.
constexpr double kPagePoint = 0.5;
constexpr double kDashOn = 4, kDashOff = 2.5;
constexpr double kHatchStep = 2.2, kHatchLength = 3.5, kHatchWidth = 0.5;

struct Look {
  Color color;
  double width;
  bool dashed;
  bool hatched;
};

Look LookOf(AirspaceKind kind) {
  switch (kind) {
    case AirspaceKind::ClassB: return {kBlue, 1.3, false, false};
    case AirspaceKind::ClassC: return {kMagenta, 1.3, false, false};
    case AirspaceKind::ClassD: return {kBlue, 0.9, true, false};
    case AirspaceKind::Moa: return {kMagenta, 0.7, false, true};
    case AirspaceKind::Prohibited:
    case AirspaceKind::Restricted:
    case AirspaceKind::Warning:
    case AirspaceKind::Alert: break;
  }
  return {kBlue, 0.7, false, true};
}

std::vector<Point> ToPaper(const std::vector<PlanePoint>& line) {
  std::vector<Point> points;
  points.reserve(line.size());
  for (const PlanePoint& p : line) points.push_back({p.x, p.y});
  return points;
}

void Dashed(paper::Document& document, const std::vector<PlanePoint>& line, const Look& look) {
  std::vector<Point> dash;
  bool on = true;
  double left = kDashOn;  // of the current dash or gap
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    PlanePoint a = line[i];
    const PlanePoint b = line[i + 1];
    double length = std::hypot(b.x - a.x, b.y - a.y);
    if (on && dash.empty()) dash.push_back({a.x, a.y});
    while (length > left) {
      const double t = left / length;
      a = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
      length -= left;
      if (on) {
        dash.push_back({a.x, a.y});
        document.Polyline(dash, look.width, look.color);
        dash.clear();
      } else {
        dash.push_back({a.x, a.y});
      }
      on = !on;
      left = on ? kDashOn : kDashOff;
    }
    left -= length;
    if (on) dash.push_back({b.x, b.y});
  }
  if (on && dash.size() >= 2) document.Polyline(dash, look.width, look.color);
}

// The edge with a tick every kHatchStep towards `side` (+1: the left of
// the direction drawn, -1: its right), as one line.
void Hatched(paper::Document& document, const std::vector<PlanePoint>& line, double side, double tick,
             const Look& look, const PageRect& area) {
  std::vector<Point> comb;
  double next = kHatchStep / 2;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const PlanePoint a = line[i], b = line[i + 1];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    comb.push_back({a.x, a.y});
    if (length <= 0) continue;
    const double nx = -(b.y - a.y) / length * side * tick;
    const double ny = (b.x - a.x) / length * side * tick;
    for (; next <= length; next += kHatchStep) {
      const Point at{a.x + (b.x - a.x) * next / length, a.y + (b.y - a.y) * next / length};
      const Point tip{at.x + nx, at.y + ny};
      comb.push_back(at);
      if (tip.x >= area.left && tip.x <= area.left + area.width && tip.y >= area.top &&
          tip.y <= area.top + area.height) {
        comb.push_back(tip);
        comb.push_back(at);
      }
    }
    next -= length;
  }
  if (!line.empty()) comb.push_back({line.back().x, line.back().y});
  document.Polyline(comb, kHatchWidth, look.color);
}

// Twice the ring's signed area (shoelace); its sign tells which side of
// the direction drawn the inside lies on.
double SignedArea(const std::vector<PlanePoint>& ring) {
  double sum = 0;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    sum += ring[j].x * ring[i].y - ring[i].x * ring[j].y;
  return sum;
}

}  // namespace

GeoBox FrameBox(const MapFrame& frame) {
  const PageRect& a = frame.area();
  const double lon0 = frame.conic().centralMeridian();
  GeoBox box{90, -90, 1e9, -1e9};
  constexpr int kSteps = 16;
  for (int side = 0; side < 4; ++side)
    for (int i = 0; i <= kSteps; ++i) {
      const double t = static_cast<double>(i) / kSteps;
      const PlanePoint p = side == 0   ? PlanePoint{a.left + t * a.width, a.top}
                           : side == 1 ? PlanePoint{a.left + t * a.width, a.top + a.height}
                           : side == 2 ? PlanePoint{a.left, a.top + t * a.height}
                                       : PlanePoint{a.left + a.width, a.top + t * a.height};
      const GeoPoint g = frame.FromPage(p);
      const double lon = lon0 + WrapLongitude(g.lon - lon0);
      box.south = std::min(box.south, g.lat);
      box.north = std::max(box.north, g.lat);
      box.west = std::min(box.west, lon);
      box.east = std::max(box.east, lon);
    }
  // The parallels bow between the sampled points; a degree covers that.
  return {box.south - 1, box.north + 1, box.west - 1, std::min(box.east + 1, box.west - 1 + 359.9)};
}

KindsDrawn DrawAirspace(paper::Document& document, const MapFrame& frame, const AirspaceData& data,
                        const AirspaceIndex& index) {
  KindsDrawn drawn{};
  const PageRect& area = frame.area();
  for (const std::size_t k : index.Near(FrameBox(frame))) {
    const Airspace& airspace = data.areas[k];
    const Look look = LookOf(airspace.kind);
    for (std::size_t r = 0; r < airspace.rings.size(); ++r) {
      std::vector<PlanePoint> ring;
      ring.reserve(airspace.rings[r].size() + 1);
      for (const GeoPoint& g : airspace.rings[r]) {
        const PlanePoint p = frame.ToPage(g);
        if (!ring.empty() && std::abs(p.x - ring.back().x) < kPagePoint && std::abs(p.y - ring.back().y) < kPagePoint)
          continue;
        ring.push_back(p);
      }
      if (ring.size() < 3) continue;  // smaller than a point on this map
      const double twiceArea = SignedArea(ring);
      const double sign = twiceArea > 0 ? 1 : -1;
      // Ticks no longer than a quarter of the area's width, so that a small
      // area is not filled by them.
      const double tick = std::min(kHatchLength, std::sqrt(std::abs(twiceArea) / 2) / 4);
      ring.push_back(ring.front());
      const auto parts = ClipPolyline(ring, area);
      for (const auto& part : parts) {
        if (look.dashed) {
          Dashed(document, part, look);
        } else {
          document.Polyline(ToPaper(part), look.width, look.color);
        }
        // A hole's inside is outside the area.
        if (look.hatched) Hatched(document, part, r == 0 ? sign : -sign, tick, look, area);
      }
      if (!parts.empty()) drawn[static_cast<std::size_t>(airspace.kind)] = true;
    }
  }
  return drawn;
}

void DrawAirspaceLegend(paper::Document& document, const PageRect& area, const KindsDrawn& kinds) {
  const paper::TextStyle style{6.5};
  constexpr double kSwatch = 14, kGap = 8, kRow = 11;
  const double right = area.left + area.width - 6;
  // Clear of the scale bar, which takes up to a quarter of the width.
  const double leftmost = area.left + area.width / 4 + 50;
  struct Entry {
    AirspaceKind kind;
    double left, baseline;
  };
  std::vector<Entry> entries;
  double x = right, baseline = area.top + area.height - 8;
  for (std::size_t i = kAirspaceKinds; i-- > 0;) {
    if (!kinds[i]) continue;
    const auto kind = static_cast<AirspaceKind>(i);
    const double width = kSwatch + 3 + document.TextWidth(KindText(kind), style);
    if (x - width < leftmost && x < right) {
      x = right;
      baseline -= kRow;
    }
    entries.push_back({kind, x - width, baseline});
    x -= width + kGap;
  }
  // One white ground per row, so that the map does not show between entries.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Rows run from the right edge; the last entry of a row is its left end.
    if (i + 1 < entries.size() && entries[i + 1].baseline == entries[i].baseline) continue;
    const double y = entries[i].baseline, left = entries[i].left - 3;
    document.Polygon({{left, y - 8}, {right + 3, y - 8}, {right + 3, y + 3}, {left, y + 3}}, 0, kWhite, kWhite);
  }
  for (const Entry& e : entries) {
    const Look look = LookOf(e.kind);
    const std::vector<PlanePoint> swatch{{e.left, e.baseline - 2.5}, {e.left + kSwatch, e.baseline - 2.5}};
    if (look.dashed) {
      Dashed(document, swatch, look);
    } else {
      document.Polyline(ToPaper(swatch), look.width, look.color);
    }
    // Ticks below the line, as inside an area's edge.
    if (look.hatched) Hatched(document, swatch, 1, kHatchLength, look, area);
    document.Text({e.left + kSwatch + 3, e.baseline}, KindText(e.kind), style);
  }
}

}  // namespace qelvor::exporting
