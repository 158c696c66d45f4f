#include "export/navlog/projection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace qelvor::exporting {
namespace {

constexpr double kMaxLat = 89.9;

double ClampLat(double lat) { return std::clamp(lat, -kMaxLat, kMaxLat); }

// tan(pi/4 + phi/2), the isometric latitude's exponential.
double T(double latRad) { return std::tan(std::numbers::pi / 4 + latRad / 2); }

}  // namespace

LambertConic::LambertConic(double lat1, double lat2, double lat0, double lon0) : lon0_(lon0) {
  const double p1 = ClampLat(lat1) * kRadiansPerDegree, p2 = ClampLat(lat2) * kRadiansPerDegree;
  if (std::abs(p1 - p2) < 1e-9) {
    n_ = std::sin(p1);
  } else {
    n_ = std::log(std::cos(p1) / std::cos(p2)) / std::log(T(p2) / T(p1));
  }
  if (std::abs(n_) < 1e-6) {
    // The cone opens into a cylinder: Mercator, true to scale on lat1.
    n_ = 0;
    f_ = std::cos(p1);
    rho0_ = kEarthRadiusNm * f_ * std::log(T(ClampLat(lat0) * kRadiansPerDegree));
  } else {
    f_ = std::cos(p1) * std::pow(T(p1), n_) / n_;
    rho0_ = Rho(ClampLat(lat0) * kRadiansPerDegree);
  }
}

double LambertConic::Rho(double latRad) const {
  return kEarthRadiusNm * f_ / std::pow(T(latRad), n_);
}

PlanePoint LambertConic::Project(GeoPoint p) const {
  const double lat = ClampLat(p.lat) * kRadiansPerDegree;
  const double dLon = WrapLongitude(p.lon - lon0_) * kRadiansPerDegree;
  if (n_ == 0)
    return {kEarthRadiusNm * f_ * dLon, kEarthRadiusNm * f_ * std::log(T(lat)) - rho0_};
  const double rho = Rho(lat), theta = n_ * dLon;
  return {rho * std::sin(theta), rho0_ - rho * std::cos(theta)};
}

GeoPoint LambertConic::Unproject(PlanePoint p) const {
  if (n_ == 0) {
    const double lon = lon0_ + p.x / (kEarthRadiusNm * f_) / kRadiansPerDegree;
    const double lat = 2 * std::atan(std::exp((p.y + rho0_) / (kEarthRadiusNm * f_))) - std::numbers::pi / 2;
    return {lat / kRadiansPerDegree, WrapLongitude(lon)};
  }
  const double s = n_ > 0 ? 1.0 : -1.0;
  const double dy = rho0_ - p.y;
  const double rho = s * std::hypot(p.x, dy);
  const double theta = std::atan2(s * p.x, s * dy);
  const double lat = 2 * std::atan(std::pow(kEarthRadiusNm * f_ / rho, 1 / n_)) - std::numbers::pi / 2;
  return {lat / kRadiansPerDegree, WrapLongitude(lon0_ + theta / n_ / kRadiansPerDegree)};
}

double LambertConic::ScaleFactor(double lat) const {
  const double phi = ClampLat(lat) * kRadiansPerDegree;
  if (n_ == 0) return f_ / std::cos(phi);
  return n_ * Rho(phi) / (kEarthRadiusNm * std::cos(phi));
}

LambertConic MapFrame::ConicFor(const std::vector<std::vector<GeoPoint>>& legs,
                                const std::vector<GeoPoint>& route) {
  double south = route.front().lat, north = south;
  // Longitudes unwrapped along the way, so that a route across 180 degrees
  // has its middle where the route is, not on the far side of the earth.
  double lon = route.front().lon, west = lon, east = lon;
  double previous = lon;
  for (const auto& leg : legs) {
    for (const GeoPoint& p : leg) {
      south = std::min(south, p.lat);
      north = std::max(north, p.lat);
      lon += WrapLongitude(p.lon - previous);
      previous = p.lon;
      west = std::min(west, lon);
      east = std::max(east, lon);
    }
  }
  return LambertConic(south, north, (south + north) / 2, WrapLongitude((west + east) / 2));
}

MapFrame::MapFrame(const std::vector<GeoPoint>& route, PageRect area, double margin,
                   double minSpanNm, double stepNm, const std::vector<GeoPoint>& alsoShow)
    : area_(area),
      geoLegs_([&] {
        std::vector<std::vector<GeoPoint>> legs;
        for (std::size_t i = 0; i + 1 < route.size(); ++i)
          legs.push_back(GreatCirclePoints(route[i], route[i + 1], stepNm));
        if (legs.empty() && !route.empty()) legs.push_back({route.front()});
        return legs;
      }()),
      conic_(ConicFor(geoLegs_, route)) {
  double minX = std::numeric_limits<double>::max(), maxX = -minX, minY = minX, maxY = -minX;
  const auto take = [&](const GeoPoint& g) {
    const PlanePoint p = conic_.Project(g);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  };
  for (const auto& leg : geoLegs_)
    for (const GeoPoint& g : leg) take(g);
  for (const GeoPoint& g : alsoShow) take(g);
  const double usableW = std::max(1.0, area.width - 2 * margin);
  const double usableH = std::max(1.0, area.height - 2 * margin);
  const double spanW = std::max(maxX - minX, 1e-9), spanH = std::max(maxY - minY, 1e-9);
  scale_ = std::min({usableW / spanW, usableH / spanH, std::min(usableW, usableH) / minSpanNm});
  centreX_ = (minX + maxX) / 2;
  centreY_ = (minY + maxY) / 2;
  for (const auto& leg : geoLegs_) {
    std::vector<PlanePoint> drawn;
    for (const GeoPoint& g : leg) drawn.push_back(ToPage(g));
    legs_.push_back(std::move(drawn));
  }
}

PlanePoint MapFrame::ToPage(GeoPoint g) const {
  const PlanePoint p = conic_.Project(g);
  return {area_.left + area_.width / 2 + (p.x - centreX_) * scale_,
          area_.top + area_.height / 2 - (p.y - centreY_) * scale_};
}

GeoPoint MapFrame::FromPage(PlanePoint page) const {
  return conic_.Unproject({centreX_ + (page.x - area_.left - area_.width / 2) / scale_,
                           centreY_ - (page.y - area_.top - area_.height / 2) / scale_});
}

double MapFrame::PointsPerNm(double lat) const { return scale_ * conic_.ScaleFactor(lat); }

}  // namespace qelvor::exporting
