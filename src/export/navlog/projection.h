#pragma once
// The map's projection: a Lambert conformal conic on a sphere, standard
// parallels at the route's southern and northern latitudes, and the frame
// that fits a route into a rectangle of the page.
//
// Notation: lat, lon in decimal degrees, north and EAST positive; x, y on
// the projection plane in nautical miles (x east, y north); page
// coordinates in points (x right, y DOWN, as the page is drawn).

#include <vector>

#include "route/earth.h"
#include "route/plane_lines.h"
#include "route/sphere_vectors.h"

namespace qelvor::exporting {

class LambertConic {
 public:
  /// Standard parallels lat1 and lat2 (either order, equal for a tangent
  /// cone), origin at latitude lat0 on the central meridian lon0. Parallels
  /// that straddle the equator so that the cone flattens into a cylinder
  /// give the Mercator limit. Latitudes are kept within 89.9 degrees of
  /// the equator.
  LambertConic(double lat1, double lat2, double lat0, double lon0);

  /// A point's plane position; longitudes are taken relative to the central
  /// meridian the short way round, so a route across 180 degrees stays in
  /// one piece.
  PlanePoint Project(GeoPoint p) const;
  GeoPoint Unproject(PlanePoint p) const;

  /// The scale along a parallel at latitude lat: 1 on the standard
  /// parallels, below 1 between them.
  double ScaleFactor(double lat) const;

  double centralMeridian() const { return lon0_; }

 private:
  double Rho(double latRad) const;

  double n_ = 0;    // cone constant; 0 for the Mercator limit
  double f_ = 0;    // F
  double rho0_ = 0; // rho at lat0, or Mercator y at lat0
  double lon0_ = 0;
};

/// The rectangle of the page a map is drawn in, in points.
struct PageRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

/// A route fitted into a rectangle: the conic for the route's latitudes and
/// central meridian, and one scale that puts every point of the route (legs
/// followed along their great circles) inside the rectangle less `margin`
/// points on every side, centred. A route shorter than minSpanNm across is
/// shown at the scale of that span, so that a one-mile leg is not drawn
/// across the whole page. Points of `alsoShow` are fitted in as well
/// (the airspace around the ends), without changing the conic.
class MapFrame {
 public:
  MapFrame(const std::vector<GeoPoint>& route, PageRect area, double margin,
           double minSpanNm = 30.0, double stepNm = 10.0, const std::vector<GeoPoint>& alsoShow = {});

  PlanePoint ToPage(GeoPoint p) const;
  GeoPoint FromPage(PlanePoint page) const;

  /// Page points per nautical mile at latitude lat (the conic's scale
  /// there, times the frame's).
  double PointsPerNm(double lat) const;

  /// The legs as drawn: for each leg its great-circle points, in page
  /// coordinates.
  const std::vector<std::vector<PlanePoint>>& legs() const { return legs_; }

  const LambertConic& conic() const { return conic_; }
  const PageRect& area() const { return area_; }

 private:
  static LambertConic ConicFor(const std::vector<std::vector<GeoPoint>>& legs,
                               const std::vector<GeoPoint>& route);

  PageRect area_;
  std::vector<std::vector<GeoPoint>> geoLegs_;
  LambertConic conic_;
  double scale_ = 1;  // points per plane nautical mile
  double centreX_ = 0, centreY_ = 0;  // plane point at the rectangle's centre
  std::vector<std::vector<PlanePoint>> legs_;
};

}  // namespace qelvor::exporting
