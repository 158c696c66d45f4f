#include "export/navlog/navlog_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "export/navlog/airspace_map.h"
#include "export/navlog/map_clip.h"

namespace qelvor::exporting {
namespace {

using paper::Color;
using paper::Point;
using paper::TextStyle;

constexpr Color kBoundaryGrey{0.6, 0.6, 0.6};
constexpr Color kWhite{1, 1, 1};
constexpr double kBoundaryWidth = 0.4;
constexpr double kLegWidth = 1.8;
constexpr double kFrameMargin = 36;  // room for labels, the scale bar and the arrow
constexpr double kLabelSize = 8;
// A label's left edge this far right of its point (or its right edge this
// far left); its baseline kLabelAbove above or kLabelBelow below the point.
constexpr double kLabelGap = 7;
constexpr double kLabelAbove = 6;
constexpr double kLabelBelow = 13;

Point ToPaper(PlanePoint p) { return {p.x, p.y}; }

void DrawClipped(paper::Document& document, const std::vector<PlanePoint>& line,
                 const PageRect& area, double width, Color color) {
  for (const auto& part : ClipPolyline(line, area)) {
    std::vector<Point> points;
    points.reserve(part.size());
    for (const PlanePoint& p : part) points.push_back(ToPaper(p));
    document.Polyline(points, width, color);
  }
}

// The boundaries in page points. A line is broken where it crosses the
// meridian opposite the map's centre, which would otherwise join its two
// ends across the whole map.
void DrawBoundaries(paper::Document& document, const MapFrame& frame,
                    const std::vector<BoundaryLine>& boundaries) {
  const double lon0 = frame.conic().centralMeridian();
  for (const BoundaryLine& line : boundaries) {
    std::vector<PlanePoint> run;
    double previous = 0;
    for (const GeoPoint& g : line) {
      const double relative = WrapLongitude(g.lon - lon0);
      if (!run.empty() && std::abs(relative - previous) > 180) {
        DrawClipped(document, run, frame.area(), kBoundaryWidth, kBoundaryGrey);
        run.clear();
      }
      run.push_back(frame.ToPage(g));
      previous = relative;
    }
    DrawClipped(document, run, frame.area(), kBoundaryWidth, kBoundaryGrey);
  }
}

std::vector<Point> Hexagon(Point centre, double radius) {
  std::vector<Point> corners;
  for (int i = 0; i < 6; ++i) {
    const double a = std::numbers::pi / 3 * i;
    corners.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return corners;
}

struct Box {
  double left, top, right, bottom;
  bool Overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  bool Contains(PlanePoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

// True when the segment a-b runs through the box (Liang-Barsky clipping).
bool Crosses(const Box& box, PlanePoint a, PlanePoint b) {
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

// Identifiers beside their symbols, never over a leg, a symbol or another
// label where a place is free: right and above, right and below, left and
// above, left and below, then the same twice and three times as far out.
// Where none is free, the first place clear of every other label.
struct Label {
  Box box;
  std::string text;
};

std::vector<Label> PlaceLabels(paper::Document& document, const MapFrame& frame,
                               const std::vector<NavlogPoint>& points) {
  std::vector<Label> labels;
  const TextStyle style{kLabelSize, true};
  const paper::VerticalMetrics m = paper::FontMetrics(kLabelSize);
  const PageRect& a = frame.area();
  std::vector<Box> taken;
  std::vector<PlanePoint> at;
  for (const NavlogPoint& p : points) at.push_back(frame.ToPage(p.position));
  const auto onMap = [&](const Box& b) {
    return b.left >= a.left && b.right <= a.left + a.width && b.top >= a.top && b.bottom <= a.top + a.height;
  };
  const auto clearOfLabels = [&](const Box& b) {
    for (const Box& t : taken)
      if (t.Overlaps(b)) return false;
    return true;
  };
  const auto clearOfDrawing = [&](const Box& b, std::size_t self) {
    for (std::size_t j = 0; j < at.size(); ++j) {
      const Box symbol{at[j].x - 6, at[j].y - 6, at[j].x + 6, at[j].y + 6};
      if (j != self && symbol.Overlaps(b)) return false;
    }
    for (const auto& leg : frame.legs())
      for (std::size_t k = 0; k + 1 < leg.size(); ++k)
        if (Crosses(b, leg[k], leg[k + 1])) return false;
    return true;
  };
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::string& label = points[i].label.empty() ? points[i].ident : points[i].label;
    // A point flown through twice is labelled once.
    bool seen = false;
    for (std::size_t j = 0; j < i; ++j)
      seen = seen || (points[j].label == points[i].label && at[j].x == at[i].x && at[j].y == at[i].y);
    if (seen) continue;
    const double width = document.TextWidth(label, style);
    std::vector<Box> places;
    for (double reach = 1; reach <= 3; ++reach)
      for (int place = 0; place < 4; ++place) {
        const double gap = kLabelGap * reach;
        const double x = place < 2 ? at[i].x + gap : at[i].x - gap - width;
        const double baseline = place % 2 == 0 ? at[i].y - kLabelAbove * reach
                                               : at[i].y + kLabelBelow + kLabelAbove * (reach - 1);
        places.push_back({x - 1, baseline - m.ascent, x + width + 1, baseline + m.descent});
      }
    const Box* chosen = nullptr;
    for (const Box& b : places)
      if (!chosen && onMap(b) && clearOfLabels(b) && clearOfDrawing(b, i)) chosen = &b;
    for (const Box& b : places)
      if (!chosen && onMap(b) && clearOfLabels(b)) chosen = &b;
    Box fallback{};
    if (!chosen) {
      // Nowhere free on the map: right and above, kept on it.
      const double x0 = std::min(at[i].x + kLabelGap, a.left + a.width - width - 2);
      fallback = {x0 - 1, at[i].y - kLabelAbove - m.ascent, x0 + width + 1, at[i].y - kLabelAbove + m.descent};
      chosen = &fallback;
    }
    taken.push_back(*chosen);
    labels.push_back({*chosen, label});
  }
  return labels;
}

void DrawScaleBar(paper::Document& document, const MapFrame& frame) {
  const PageRect& a = frame.area();
  const GeoPoint centre = frame.FromPage({a.left + a.width / 2, a.top + a.height / 2});
  const double perNm = frame.PointsPerNm(centre.lat);
  const double nm = ScaleBarNm(perNm, a.width / 4);
  const double length = nm * perNm;
  const double x = a.left + 12, y = a.top + a.height - 14;
  document.Polygon({{x - 3, y - 16}, {x + length + 30, y - 16}, {x + length + 30, y + 4}, {x - 3, y + 4}},
                   0, kWhite, kWhite);
  document.Line({x, y}, {x + length, y}, 1.2);
  document.Line({x, y - 4}, {x, y + 3}, 1.0);
  document.Line({x + length / 2, y - 2.5}, {x + length / 2, y + 2}, 0.7);
  document.Line({x + length, y - 4}, {x + length, y + 3}, 1.0);
  char text[32];
  std::snprintf(text, sizeof text, "%g NM", nm);
  const TextStyle style{7};
  document.Text({x - 2, y - 6}, "0", style);
  document.Text({x + length - document.TextWidth(text, style) / 2, y - 6}, text, style);
}

// True north along the map's central meridian, which the conic draws
// straight up the page; the meridian is named under the arrow.
void DrawNorthArrow(paper::Document& document, const MapFrame& frame) {
  const PageRect& a = frame.area();
  const Point base{a.left + a.width - 22, a.top + 46};
  const double length = 28;
  const Point tip{base.x, base.y - length};
  const Point back{base.x, base.y - (length - 10)};
  // On white, as the scale bar is: an area's fill may lie under it.
  document.Polygon({{base.x - 12, tip.y - 14}, {base.x + 12, tip.y - 14}, {base.x + 12, base.y + 11},
                    {base.x - 12, base.y + 11}},
                   0, kWhite, kWhite);
  document.Line(base, back, 1.2);
  document.Polygon({tip, {back.x - 4.5, back.y}, {back.x + 4.5, back.y}}, 0.8, paper::kBlack,
                   paper::kBlack);
  const TextStyle style{9, true};
  document.Text({tip.x - document.TextWidth("N", style) / 2, tip.y - 4}, "N", style);
  const double lon = frame.conic().centralMeridian();
  char text[32];
  std::snprintf(text, sizeof text, "%.0f%s", std::abs(lon), lon < 0 ? "W" : lon > 0 ? "E" : "");
  const TextStyle small{6.5};
  document.Text({base.x - document.TextWidth(text, small) / 2, base.y + 8}, text, small);
}

}  // namespace

double ScaleBarNm(double pointsPerNm, double maxPoints) {
  double best = 1;
  for (double decade = 1; decade <= 10000; decade *= 10)
    for (double step : {1.0, 2.0, 5.0})
      if (step * decade * pointsPerNm <= maxPoints) best = step * decade;
  return best;
}

MapFrame FrameFor(const std::vector<NavlogPoint>& points, const PageRect& area, const NavlogAirspace* airspace) {
  std::vector<GeoPoint> route;
  for (const NavlogPoint& p : points) route.push_back(p.position);
  std::vector<GeoPoint> terminal;
  if (airspace && !route.empty())
    terminal = TerminalAreaCorners({route.front(), route.back()}, airspace->data, airspace->index);
  return MapFrame(route, area, kFrameMargin, 30.0, 10.0, terminal);
}

void DrawRouteMap(paper::Document& document, const Navlog& navlog,
                  const std::vector<BoundaryLine>& boundaries, const PageRect& area,
                  const NavlogAirspace* airspace) {
  const MapFrame frame = FrameFor(navlog.points, area, airspace);
  DrawBoundaries(document, frame, boundaries);
  if (airspace) DrawAirspaceLegend(document, area, DrawAirspace(document, frame, airspace->data, airspace->index));
  // Each label on white, so that no fill or hatching runs through it; the
  // grounds go under the legs and the symbols, which they never hide.
  const std::vector<Label> labels = PlaceLabels(document, frame, navlog.points);
  for (const Label& l : labels)
    document.Polygon({{l.box.left, l.box.top}, {l.box.right, l.box.top}, {l.box.right, l.box.bottom},
                      {l.box.left, l.box.bottom}},
                     0, kWhite, kWhite);
  for (const auto& leg : frame.legs()) DrawClipped(document, leg, area, kLegWidth, paper::kBlack);
  for (const NavlogPoint& p : navlog.points) {
    const Point at = ToPaper(frame.ToPage(p.position));
    if (p.vor) {
      document.Polygon(Hexagon(at, 5), 1.1, paper::kBlack, kWhite);
    } else {
      document.Circle(at, 4, 1.1, paper::kBlack, kWhite);
    }
  }
  const paper::VerticalMetrics m = paper::FontMetrics(kLabelSize);
  for (const Label& l : labels) document.Text({l.box.left + 1, l.box.bottom - m.descent}, l.text, {kLabelSize, true});
  DrawScaleBar(document, frame);
  DrawNorthArrow(document, frame);
  document.Polygon({{area.left, area.top}, {area.left + area.width, area.top},
                    {area.left + area.width, area.top + area.height}, {area.left, area.top + area.height}},
                   0.8);
}

}  // namespace qelvor::exporting
