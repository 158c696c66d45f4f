/*
 * Checks a conic map projection, the frame that fits a route's legs into a rectangle of the page,
 * and the great-circle helpers beneath them. Expected values are worked out apart from the
 * projection: distances on the sphere from the flight log's GreatCircle, midpoints by vector sum,
 * lengths measured on the plane. A table of parallels and a table of routes drive the loops, and
 * some tests pick routes out by index.
 */
#include "export/navlog/projection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "export/navlog/leg_winds.h"
#include "route/earth.h"
#include "route/great_circle.h"

namespace qelvor::exporting {
namespace {

// The flight log's own great-circle distance, for points of the map.
double DistanceNm(GeoPoint a, GeoPoint b) {
  // Map longitudes are east positive (Orlando is -81.33), so both are turned before the call.
  return GreatCircle(a.lat, WestPositiveLongitude(a.lon), b.lat, WestPositiveLongitude(b.lon)).distanceNm;
}

double PlaneDistance(PlanePoint a, PlanePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Shortest distance from p to the polyline.
double DistanceToPolyline(PlanePoint p, const std::vector<PlanePoint>& line) {
  // A line of fewer than two points leaves this huge value standing, so an empty leg fails an
  // upper limit instead of passing it.
  double best = 1e300;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const PlanePoint a = line[i], b = line[i + 1];
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    // t is how far along the segment the nearest point lies. Clamping keeps it between the ends:
    // from (0,0) to (10,0), the point (13,4) gives 1.3, held to 1, and so a distance of 5. A
    // segment of no length takes t = 0 and avoids dividing by zero.
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
  }
  return best;
}

// The great-circle midpoint by vector sum, apart from the code under test.
GeoPoint Midpoint(GeoPoint a, GeoPoint b) {
  auto v = [](GeoPoint g) {
    return std::array<double, 3>{std::cos(g.lat * kRadiansPerDegree) * std::cos(g.lon * kRadiansPerDegree),
                                 std::cos(g.lat * kRadiansPerDegree) * std::sin(g.lon * kRadiansPerDegree), std::sin(g.lat * kRadiansPerDegree)};
  };
  const auto va = v(a), vb = v(b);
  // Two vectors of equal length add up to one that halves the angle between them. Its length
  // doesn't matter, as atan2 uses only ratios.
  const double x = va[0] + vb[0], y = va[1] + vb[1], z = va[2] + vb[2];
  return {std::atan2(z, std::hypot(x, y)) / kRadiansPerDegree, std::atan2(y, x) / kRadiansPerDegree};
}

// lat1 is never north of lat2 in the table; the round-trip test relies on that to step outside the
// pair on both sides.
struct Parallels {
  const char* what;
  double lat1, lat2;
};

// Equal parallels turn the usual two-parallel formula for the cone into 0/0, and opposite ones
// flatten the cone into a cylinder, so both need a case of their own.
const Parallels kParallels[] = {
    {"Florida", 26.7, 28.5},
    {"Alaska", 55.2, 71.3},
    {"tangent cone", 40, 40},
    {"southern hemisphere", -14.4, -11.0},
    {"across the equator (Mercator)", -10, 10},
};

TEST(LambertConic, StandardParallelsKeepTheirScale) {
  for (const Parallels& c : kParallels) {
    SCOPED_TRACE(c.what);
    const LambertConic conic(c.lat1, c.lat2, (c.lat1 + c.lat2) / 2, -100);
    for (double lat : {c.lat1, c.lat2}) {
      EXPECT_NEAR(conic.ScaleFactor(lat), 1.0, 1e-9);
      // Measured on the plane: a hundredth of a degree along the parallel
      // and along the meridian come out as long as on the sphere.
      const double alongParallel =
          PlaneDistance(conic.Project({lat, -100.005}), conic.Project({lat, -99.995}));
      // A parallel shrinks with the cosine of its latitude: at 40 degrees the hundredth of a
      // degree is about 0.46 NM, against 0.60 NM along the meridian.
      EXPECT_NEAR(alongParallel, kEarthRadiusNm * std::cos(lat * kRadiansPerDegree) * 0.01 * kRadiansPerDegree, 1e-6);
      const double alongMeridian =
          PlaneDistance(conic.Project({lat - 0.005, -100}), conic.Project({lat + 0.005, -100}));
      EXPECT_NEAR(alongMeridian, kEarthRadiusNm * 0.01 * kRadiansPerDegree, 1e-5);
    }
    // Between two parallels the map is smaller than the sphere. With a single one the middle is
    // the parallel itself, at scale 1, and the strict comparison would fail.
    if (c.lat1 != c.lat2) {
      EXPECT_LT(conic.ScaleFactor((c.lat1 + c.lat2) / 2), 1.0);
    }
  }
}

TEST(LambertConic, UnprojectUndoesProject) {
  for (const Parallels& c : kParallels) {
    SCOPED_TRACE(c.what);
    const LambertConic conic(c.lat1, c.lat2, (c.lat1 + c.lat2) / 2, 170);
    // The last two points lie outside the parallels, and -175 is 15 degrees east of 170, across
    // the 180th meridian.
    for (GeoPoint g : {GeoPoint{c.lat1, 170}, GeoPoint{c.lat2 + 3, -175}, GeoPoint{c.lat1 - 2, 160.5}}) {
      const GeoPoint back = conic.Unproject(conic.Project(g));
      EXPECT_NEAR(back.lat, g.lat, 1e-9);
      // 185 and -175 are one meridian; wrapping the difference makes them compare equal.
      EXPECT_NEAR(WrapLongitude(back.lon - g.lon), 0, 1e-9);
    }
  }
}

struct Route {
  const char* what;
  std::vector<GeoPoint> points;
};

// Other tests use entries 1 to 3 and 5 by number, so a new route belongs at the end.
const Route kRoutes[] = {
    {"Orlando to Palm Beach", {{28.545, -81.3317}, {27.6557, -80.4178}, {26.6832, -80.0957}}},
    {"Seattle to Miami", {{47.4499, -122.3118}, {25.7933, -80.2906}}},
    {"Anchorage to Nome and Barrow", {{61.1744, -149.9964}, {64.5122, -165.4453}, {71.2854, -156.7660}}},
    {"Adak to Shemya, across 180 degrees", {{51.878, -176.646}, {52.7123, 174.1136}}},
    {"Honolulu to Hilo", {{21.3187, -157.9225}, {19.7214, -155.0485}}},
    {"a one-mile leg", {{28.545, -81.3317}, {28.5427, -81.3350}}},
};

TEST(MapFrame, TheRouteFallsInsideTheDrawingArea) {
  const PageRect area{36, 400, 540, 330};
  const double margin = 20;
  for (const Route& r : kRoutes) {
    SCOPED_TRACE(r.what);
    const MapFrame frame(r.points, area, margin);
    for (const auto& leg : frame.legs()) {
      for (const PlanePoint& p : leg) {
        EXPECT_GE(p.x, area.left + margin - 1e-6);
        EXPECT_LE(p.x, area.left + area.width - margin + 1e-6);
        EXPECT_GE(p.y, area.top + margin - 1e-6);
        EXPECT_LE(p.y, area.top + area.height - margin + 1e-6);
      }
    }
    // Fitted, not merely inside: the route reaches two opposite edges
    // (or is shown at the smallest span).
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const auto& leg : frame.legs())
      for (const PlanePoint& p : leg) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
      }
    // Less the margins, the area is 500 points wide and 290 high.
    const bool fillsWidth = maxX - minX > area.width - 2 * margin - 1e-6;
    const bool fillsHeight = maxY - minY > area.height - 2 * margin - 1e-6;
    const double span = DistanceNm(r.points.front(), r.points.back());
    if (span > 30) {
      EXPECT_TRUE(fillsWidth || fillsHeight);
    }
  }
}

TEST(MapFrame, AShortRouteIsShownAtTheSmallestSpan) {
  const PageRect area{36, 400, 540, 330};
  // At this scale the width has room for about 52 NM, so the height sets the limit.
  const MapFrame frame(kRoutes[5].points, area, 20, 30);
  // 30 NM across the 290 points of the height: about 9.7 points a mile.
  EXPECT_NEAR(frame.PointsPerNm(28.54), 290.0 / 30, 0.01);
}

TEST(MapFrame, ALegsMidpointLiesOnTheDrawnGreatCircle) {
  const PageRect area{36, 400, 540, 330};
  const Route* longLegs[] = {&kRoutes[1], &kRoutes[2], &kRoutes[3]};
  for (const Route* r : longLegs) {
    SCOPED_TRACE(r->what);
    const MapFrame frame(r->points, area, 20);
    for (std::size_t i = 0; i + 1 < r->points.size(); ++i) {
      const PlanePoint mid = frame.ToPage(Midpoint(r->points[i], r->points[i + 1]));
      // Leg i runs from point i to point i + 1. Half a point allows for the arc being drawn in
      // short straight pieces.
      EXPECT_LT(DistanceToPolyline(mid, frame.legs()[i]), 0.5);
    }
  }
  // Anchorage to San Juan bows away from the straight line between its ends
  // on the map (by some 11 points): a leg drawn straight would miss its
  // midpoint.
  const std::vector<GeoPoint> far = {{61.1744, -149.9964}, {18.4394, -66.0018}};
  const MapFrame frame(far, area, 20);
  const PlanePoint mid = frame.ToPage(Midpoint(far[0], far[1]));
  EXPECT_LT(DistanceToPolyline(mid, frame.legs()[0]), 0.5);
  const std::vector<PlanePoint> chord = {frame.legs()[0].front(), frame.legs()[0].back()};
  // Shows that the check above can fail: the straight chord misses the midpoint by far more than
  // half a point.
  EXPECT_GT(DistanceToPolyline(mid, chord), 8.0);
}

TEST(GreatCircle, PointsAreAtMostOneStepApartAndKeepTheEnds) {
  const GeoPoint a{47.4499, -122.3118}, b{25.7933, -80.2906};
  const std::vector<GeoPoint> points = GreatCirclePoints(a, b, 10);
  EXPECT_NEAR(points.front().lat, a.lat, 1e-12);
  EXPECT_NEAR(points.back().lon, b.lon, 1e-12);
  double sum = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const double step = DistanceNm(points[i], points[i + 1]);
    EXPECT_LE(step, 10 + 1e-9);
    // The steps add up to the whole distance only if the points follow the great circle in order;
    // a detour would make the sum longer.
    sum += step;
  }
  // 2,361 NM by the great circle (3437.7 NM x the central angle).
  EXPECT_NEAR(sum, DistanceNm(a, b), 1e-6);
  EXPECT_NEAR(DistanceNm(a, b), 2361, 5);
  // A leg of no length still yields both its ends.
  EXPECT_EQ(GreatCirclePoints(a, a, 10).size(), 2u);
}

TEST(WrapLongitude, MinusOneEightyIsKeptAndOneEightyIsNot) {
  // Results run from -180 up to, but not including, 180: 540 less two turns is -180, and -180.5
  // plus one turn is 179.5.
  const struct {
    double lon, wrapped;
  } kCases[] = {{-180, -180}, {180, -180}, {540, -180}, {-540, -180}, {179.5, 179.5},
                {-180.5, 179.5}, {0, 0}, {360, 0}, {-0.25, -0.25}};
  for (const auto& c : kCases) EXPECT_DOUBLE_EQ(WrapLongitude(c.lon), c.wrapped) << c.lon;
}

TEST(GreatCircleMidpoint, HalfWayAlongTheLegEvenAcrossOneEighty) {
  // A plain mean of 179 and -179 would be 0, on the far side of the globe.
  const struct {
    GeoPoint a, b, mid;
  } kCases[] = {{{0, 10}, {0, 20}, {0, 15}},
                {{10, 179}, {10, -179}, {10.0015, -180}},
                {{28.5, -81.3}, {26.7, -80.1}, {27.60, -80.70}}};
  for (const auto& c : kCases) {
    const GeoPoint m = GreatCircleMidpoint(c.a, c.b);
    EXPECT_NEAR(m.lat, c.mid.lat, 0.01) << c.a.lon << " " << c.b.lon;
    EXPECT_NEAR(WrapLongitude(m.lon - c.mid.lon), 0, 0.01) << c.a.lon << " " << c.b.lon;
  }
}

}  // namespace
}  // namespace qelvor::exporting
