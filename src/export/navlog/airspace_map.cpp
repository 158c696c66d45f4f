#include "export/navlog/airspace_map.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "export/navlog/airspace_pages.h"
#include "export/navlog/map_clip.h"
#include "route/earth.h"

namespace qelvor::exporting {
namespace {

using paper::Color;
using paper::Point;

constexpr Color kBlue{0.0, 0.33, 0.72};
constexpr Color kMagenta{0.72, 0.0, 0.45};
constexpr Color kWhite{1, 1, 1};
constexpr Color kPaleBlue{0.7, 0.8, 0.93};
constexpr Color kPaleMagenta{0.93, 0.7, 0.85};
// A ring is drawn within this of its points on the page: about a line's
// width, and far fewer points on a map of the whole country.
constexpr double kPageTolerance = 1.0;
// An area less than this across on the page shows as a dot of its
// colour: its outline could not be told from one, and a map of the whole
// country holds a thousand of them.
constexpr double kDotBelow = 12;
constexpr double kSmallestDot = 2.5, kLargestDot = 6;
// A small Class B, C or D's ring is at least this radius, so that a
// Class D's dashes show.
constexpr double kSmallestRing = 3;
// A hatched area this small on the page is tinted instead: its ticks
// would run into one another.
constexpr double kSmallestHatched = 20;
constexpr double kDashOn = 4, kDashOff = 2.5;
// The line the ticks are drawn along may stray further from the edge.
constexpr double kTickTolerance = 1.6;
constexpr double kHatchStep = 2.2, kHatchLength = 3.5, kHatchWidth = 0.5;

struct Look {
  Color color;
  Color tint;  // a small hatched area's fill
  double width;
  bool dashed;
  bool hatched;
};

Look LookOf(AirspaceKind kind) {
  switch (kind) {
    case AirspaceKind::ClassB: return {kBlue, kPaleBlue, 1.3, false, false};
    case AirspaceKind::ClassC: return {kMagenta, kPaleMagenta, 1.3, false, false};
    case AirspaceKind::ClassD: return {kBlue, kPaleBlue, 0.9, true, false};
    case AirspaceKind::Moa: return {kMagenta, kPaleMagenta, 0.7, false, true};
    case AirspaceKind::Prohibited:
    case AirspaceKind::Restricted:
    case AirspaceKind::Warning:
    case AirspaceKind::Alert: break;
  }
  return {kBlue, kPaleBlue, 0.7, false, true};
}

bool InsideRect(Point p, const PageRect& r) {
  return p.x >= r.left && p.x <= r.left + r.width && p.y >= r.top && p.y <= r.top + r.height;
}

// Half a point is below what the lines' widths show, and the page's
// numbers are short for it.
Point Quantized(double x, double y) { return {std::round(x * 2) / 2, std::round(y * 2) / 2}; }

std::vector<Point> ToPaper(const std::vector<PlanePoint>& line) {
  std::vector<Point> points;
  points.reserve(line.size());
  for (const PlanePoint& p : line) points.push_back(Quantized(p.x, p.y));
  return points;
}

// The line moved `distance` towards `side` (+1: the left of the direction
// drawn, -1: its right): each point along the mean of its edges' normals,
// so far that both edges move by `distance` (at most twice as far at a
// sharp corner). Stroked as wide as twice the distance with a dash
// pattern, it makes the ticks of a hatched edge.
std::vector<Point> Offset(const std::vector<PlanePoint>& line, double side, double distance) {
  const bool closed = line.size() > 2 && line.front().x == line.back().x && line.front().y == line.back().y;
  auto normal = [&](std::size_t i) {  // of the edge from point i to i + 1
    const double dx = line[i + 1].x - line[i].x, dy = line[i + 1].y - line[i].y;
    const double length = std::hypot(dx, dy);
    return length > 0 ? PlanePoint{-dy / length * side, dx / length * side} : PlanePoint{0, 0};
  };
  std::vector<Point> moved;
  moved.reserve(line.size());
  const std::size_t last = line.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    PlanePoint before = i > 0 ? normal(i - 1) : closed ? normal(last - 1) : normal(0);
    PlanePoint after = i < last ? normal(i) : closed ? normal(0) : normal(last - 1);
    PlanePoint mean{before.x + after.x, before.y + after.y};
    const double length = std::hypot(mean.x, mean.y);
    double reach = distance;
    if (length > 1e-9) {
      mean = {mean.x / length, mean.y / length};
      const double cosine = mean.x * after.x + mean.y * after.y;
      reach = distance / std::max(cosine, 0.5);
    } else {
      mean = after;
    }
    moved.push_back(Quantized(line[i].x + mean.x * reach, line[i].y + mean.y * reach));
  }
  return moved;
}

// A closed ring of `radius` around the centre, for a small Class B, C or D.
std::vector<Point> Ring(Point centre, double radius) {
  constexpr int kSides = 16;
  std::vector<Point> ring;
  for (int i = 0; i <= kSides; ++i) {
    const double a = 2 * std::numbers::pi * i / kSides;
    ring.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return ring;
}

std::vector<double> DashesOf(const Look& look) {
  return look.dashed ? std::vector<double>{kDashOn, kDashOff} : std::vector<double>{};
}

// The points of the line Douglas-Peucker keeps at `tolerance`.
std::vector<PlanePoint> ThinnedLine(const std::vector<PlanePoint>& line, double tolerance) {
  if (line.size() < 3) return line;
  const std::vector<bool> keep = DouglasPeuckerKept(line, tolerance);
  std::vector<PlanePoint> kept;
  for (std::size_t i = 0; i < line.size(); ++i)
    if (keep[i]) kept.push_back(line[i]);
  return kept;
}

// The ring (open) thinned at kPageTolerance and closed: its first point
// repeated at the end.
std::vector<PlanePoint> Thinned(const std::vector<PlanePoint>& ring) {
  std::vector<PlanePoint> closed = ring;
  closed.push_back(ring.front());
  return ThinnedLine(closed, kPageTolerance);
}

// The ring's points that Douglas-Peucker keeps at toleranceNm, on a plane
// in nautical miles around its first point (the ring stays open).
std::vector<GeoPoint> GeoThinned(const std::vector<GeoPoint>& ring, double toleranceNm) {
  if (ring.size() < 8) return ring;
  const double k = 60 * std::cos(ring.front().lat * kRadiansPerDegree);
  std::vector<PlanePoint> plane;
  plane.reserve(ring.size() + 1);
  for (const GeoPoint& g : ring) plane.push_back({(g.lon - ring.front().lon) * k, (g.lat - ring.front().lat) * 60});
  plane.push_back(plane.front());
  const std::vector<bool> keep = DouglasPeuckerKept(plane, toleranceNm);
  std::vector<GeoPoint> kept;
  for (std::size_t i = 0; i < ring.size(); ++i)
    if (keep[i]) kept.push_back(ring[i]);
  return kept.size() >= 3 ? kept : ring;
}

// Twice the ring's signed area (shoelace); its sign tells which side of
// the direction drawn the inside lies on.
double SignedArea(const std::vector<PlanePoint>& ring) {
  double sum = 0;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    sum += ring[j].x * ring[i].y - ring[i].x * ring[j].y;
  return sum;
}

// The dots (or a small Class B, C or D's rings) to draw by kind and size
// (half points). One that shares its cell of a few points with one of its
// own kind, or of a Class C or B over a Class D or a Class B over a Class
// C, would be drawn under it and is left out: the places of the whole
// country are thousands of them.
template <typename Dot>
std::array<std::map<int, std::vector<Point>>, kAirspaceKinds> DotsBySize(const std::vector<Dot>& dots) {
  constexpr double kCell = 3;
  auto cell = [](Point p) { return std::make_pair(std::round(p.x / kCell), std::round(p.y / kCell)); };
  std::array<std::set<std::pair<double, double>>, kAirspaceKinds> taken;
  std::array<std::map<int, std::vector<Point>>, kAirspaceKinds> sized;
  // Class B first, so that the ones under it are known.
  for (const AirspaceKind kind : {AirspaceKind::ClassB, AirspaceKind::ClassC, AirspaceKind::ClassD, AirspaceKind::Moa,
                                  AirspaceKind::Alert, AirspaceKind::Warning, AirspaceKind::Restricted,
                                  AirspaceKind::Prohibited})
    for (const Dot& dot : dots) {
      if (dot.kind != kind) continue;
      const auto at = cell(dot.centre);
      const auto i = static_cast<std::size_t>(kind);
      const bool underB = taken[static_cast<std::size_t>(AirspaceKind::ClassB)].count(at) > 0;
      const bool underC = taken[static_cast<std::size_t>(AirspaceKind::ClassC)].count(at) > 0;
      const bool under = (kind == AirspaceKind::ClassD && (underB || underC)) || (kind == AirspaceKind::ClassC && underB);
      if (under || !taken[i].insert(at).second) continue;
      sized[i][dot.halves].push_back(dot.centre);
    }
  return sized;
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

std::vector<GeoPoint> TerminalAreaCorners(const std::vector<GeoPoint>& fields, const AirspaceData& data,
                                          const AirspaceIndex& index) {
  const auto terminal = [](AirspaceKind k) {
    return k == AirspaceKind::ClassB || k == AirspaceKind::ClassC || k == AirspaceKind::ClassD;
  };
  std::set<std::pair<AirspaceKind, std::string>> names;
  for (const GeoPoint& p : fields)
    for (const std::size_t k : index.Near({p.lat, p.lat, p.lon, p.lon}))
      if (terminal(data.areas[k].kind) && InsideArea(p, data.areas[k])) names.insert({data.areas[k].kind, data.areas[k].name});
  std::vector<GeoPoint> corners;
  if (names.empty()) return corners;
  // The shelves of a name lie around the one that holds the field, well
  // within two degrees of it.
  std::set<std::size_t> near;
  for (const GeoPoint& p : fields)
    for (const std::size_t k : index.Near({p.lat - 2, p.lat + 2, p.lon - 2, p.lon + 2})) near.insert(k);
  for (const std::size_t k : near)
    if (const Airspace& a = data.areas[k]; terminal(a.kind) && names.count({a.kind, a.name}))
      for (const GeoPoint g : {GeoPoint{a.box.south, a.box.west}, GeoPoint{a.box.south, a.box.east},
                               GeoPoint{a.box.north, a.box.west}, GeoPoint{a.box.north, a.box.east}})
        corners.push_back(g);
  return corners;
}

KindsDrawn DrawAirspace(paper::Document& document, const MapFrame& frame, const AirspaceData& data,
                        const AirspaceIndex& index) {
  KindsDrawn drawn{};
  const PageRect& area = frame.area();
  // Gathered by kind and drawn a kind at a time: a map of the whole
  // country holds thousands of areas.
  using Lines = std::vector<std::vector<Point>>;
  std::array<Lines, kAirspaceKinds> outlines, tints;
  struct Dot {
    AirspaceKind kind;
    Point centre;
    int halves;  // its size in half points
  };
  std::vector<Dot> dots;
  // The tick lines by their width, a few widths a kind.
  std::array<std::map<int, Lines>, kAirspaceKinds> ticks;
  struct Small {
    AirspaceKind kind;
    Point centre;
    int halves;  // its size in half points
    const std::string* name;
  };
  std::vector<Small> small;
  std::set<std::pair<AirspaceKind, std::string>> outlined;  // Class B, C, D names drawn at size
  for (const std::size_t k : index.Near(FrameBox(frame))) {
    const Airspace& airspace = data.areas[k];
    const Look look = LookOf(airspace.kind);
    const auto kind = static_cast<std::size_t>(airspace.kind);
    // An area a dot on this map needs no more than its box's corners.
    {
      const GeoBox& b = airspace.box;
      double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
      for (const GeoPoint g : {GeoPoint{b.south, b.west}, GeoPoint{b.south, b.east}, GeoPoint{b.north, b.west},
                               GeoPoint{b.north, b.east}, GeoPoint{b.north, (b.west + b.east) / 2}}) {
        const PlanePoint p = frame.ToPage(g);
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
      }
      const double size = std::max(right - left, bottom - top);
      if (size < kDotBelow && !look.hatched) {
        // A Class B, C or D is never a dot, which would read as a
        // special-use area: a ring of its line where no larger shelf of its
        // name is drawn, decided once all are known.
        const Point centre = Quantized((left + right) / 2, (top + bottom) / 2);
        if (InsideRect(centre, area))
          small.push_back({airspace.kind, centre, static_cast<int>(std::round(size * 2)), &airspace.name});
        continue;
      }
      if (size < kDotBelow) {
        // A dot about as large as the area.
        const Point centre = Quantized((left + right) / 2, (top + bottom) / 2);
        if (InsideRect(centre, area)) {
          dots.push_back({airspace.kind, centre,
                          static_cast<int>(std::round(std::clamp(size * 0.8, kSmallestDot, kLargestDot) * 2))});
          drawn[kind].dot = true;
        }
        continue;
      }
    }
    // Points nearer the line through their neighbours than the page can
    // show are left out before the projection, which costs far more.
    const double perNm = frame.PointsPerNm((airspace.box.south + airspace.box.north) / 2);
    const double toleranceNm = kPageTolerance / 2 / perNm;
    for (std::size_t r = 0; r < airspace.rings.size(); ++r) {
      std::vector<PlanePoint> projected;
      projected.reserve(airspace.rings[r].size());
      double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
      for (const GeoPoint& g : GeoThinned(airspace.rings[r], toleranceNm)) {
        const PlanePoint p = frame.ToPage(g);
        projected.push_back(p);
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
      }
      if (right < area.left || left > area.left + area.width || bottom < area.top || top > area.top + area.height)
        continue;
      const std::vector<PlanePoint> ring = Thinned(projected);
      if (ring.size() < 4) continue;  // smaller than a point on this map
      const double twiceArea = SignedArea(ring);
      const double sign = twiceArea > 0 ? 1 : -1;
      // Ticks no longer than a quarter of the area's width, so that a small
      // area is not filled by them.
      const int tickHalves = static_cast<int>(std::min(kHatchLength, std::sqrt(std::abs(twiceArea) / 2) / 4) * 2);
      const bool whole = left >= area.left && right <= area.left + area.width && top >= area.top &&
                         bottom <= area.top + area.height;
      const bool tinted =
          look.hatched && ((whole && std::max(right - left, bottom - top) < kSmallestHatched) || tickHalves < 1);
      if (tinted) {
        // Filled and outlined in one: it lies wholly on the map, too small
        // for a hole in it to show.
        if (r == 0) tints[kind].push_back(ToPaper(ring));
        drawn[kind].tint = true;
        continue;
      }
      const auto parts = ClipPolyline(ring, area);
      for (const auto& part : parts) {
        outlines[kind].push_back(ToPaper(part));
        // A hole's inside is outside the area.
        if (look.hatched)
          ticks[kind][tickHalves].push_back(Offset(ThinnedLine(part, kTickTolerance), r == 0 ? sign : -sign, tickHalves / 4.0));
      }
      if (!parts.empty()) {
        drawn[kind].outline = true;
        if (!look.hatched) outlined.insert({airspace.kind, airspace.name});
      }
    }
  }
  // A sliver of a shelf whose name is drawn whole is left out.
  std::erase_if(small, [&](const Small& piece) { return outlined.count({piece.kind, *piece.name}) > 0; });
  const std::array<std::map<int, std::vector<Point>>, kAirspaceKinds> sizedRings = DotsBySize(small);
  for (std::size_t kind = 0; kind < kAirspaceKinds; ++kind)
    for (const auto& [halves, centres] : sizedRings[kind])
      for (const Point& centre : centres) {
        outlines[kind].push_back(Ring(centre, std::max(halves / 4.0, kSmallestRing)));
        drawn[kind].outline = true;
      }
  const std::array<std::map<int, std::vector<Point>>, kAirspaceKinds> sizedDots = DotsBySize(dots);
  // Special-use areas first, then Class D, C and B over them.
  for (const AirspaceKind kind : {AirspaceKind::Moa, AirspaceKind::Alert, AirspaceKind::Warning,
                                  AirspaceKind::Restricted, AirspaceKind::Prohibited, AirspaceKind::ClassD,
                                  AirspaceKind::ClassC, AirspaceKind::ClassB}) {
    const auto i = static_cast<std::size_t>(kind);
    const Look look = LookOf(kind);
    document.Polygons(tints[i], look.width, look.color, look.tint);
    for (const auto& [halves, centres] : sizedDots[i]) document.Dots(centres, halves / 2.0, look.color);
    for (const auto& [halves, lines] : ticks[i])
      document.Polylines(lines, halves / 2.0, look.color, {kHatchWidth, kHatchStep - kHatchWidth});
    document.Polylines(outlines[i], look.width, look.color, DashesOf(look));
  }
  return drawn;
}

void DrawAirspaceLegend(paper::Document& document, const PageRect& area, const KindsDrawn& kinds) {
  const paper::TextStyle style{6.5};
  constexpr double kSwatch = 14, kGap = 8, kRow = 11, kForm = 5, kFormGap = 3;
  const double right = area.left + area.width - 6;
  // Clear of the scale bar, which takes up to a quarter of the width.
  const double leftmost = area.left + area.width / 4 + 50;
  struct Entry {
    AirspaceKind kind;
    double left, baseline;
  };
  // An entry: the edge's swatch where the kind was outlined, a dot and a
  // tinted square where it was drawn so, then its name.
  const auto formsWidth = [&](const KindForms& f) {
    return (f.outline ? kSwatch + kFormGap : 0) + (f.dot ? kForm + kFormGap : 0) + (f.tint ? kForm + kFormGap : 0);
  };
  std::vector<Entry> entries;
  double x = right, baseline = area.top + area.height - 8;
  for (std::size_t i = kAirspaceKinds; i-- > 0;) {
    if (!kinds[i]) continue;
    const auto kind = static_cast<AirspaceKind>(i);
    const double width = formsWidth(kinds[i]) + document.TextWidth(KindText(kind), style);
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
    const KindForms& forms = kinds[static_cast<std::size_t>(e.kind)];
    double at = e.left;
    const double middle = e.baseline - 2.5;
    if (forms.outline) {
      const std::vector<PlanePoint> swatch{{at, middle}, {at + kSwatch, middle}};
      // Ticks below the line, as inside an area's edge.
      if (look.hatched)
        document.Polylines({Offset(swatch, 1, kHatchLength / 2)}, kHatchLength, look.color,
                           {kHatchWidth, kHatchStep - kHatchWidth});
      document.Polylines({ToPaper(swatch)}, look.width, look.color, DashesOf(look));
      at += kSwatch + kFormGap;
    }
    if (forms.dot) {
      document.Dots({{at + kForm / 2, middle}}, kForm - 1, look.color);
      at += kForm + kFormGap;
    }
    if (forms.tint) {
      document.Polygon({{at, middle - kForm / 2}, {at + kForm, middle - kForm / 2}, {at + kForm, middle + kForm / 2},
                        {at, middle + kForm / 2}},
                       look.width, look.color, look.tint);
      at += kForm + kFormGap;
    }
    document.Text({at, e.baseline}, KindText(e.kind), style);
  }
}

}  // namespace qelvor::exporting
