#include "airspace/airspace_geometry.h"

#include <algorithm>
#include <cmath>

#include "route/earth.h"
#include "route/sphere_vectors.h"

namespace qelvor {
namespace {

// How near a point must be to a great circle, in radians (about 0.02 ft),
// to count as on it: rounding, not geography.
constexpr double kOnArc = 1e-12;


// An arc of a great circle: its ends and the unit normal of its plane.
struct Arc {
  Vec3 from, to, normal;
  bool point = false;  // the ends coincide
};

Arc ArcOf(Vec3 from, Vec3 to) {
  const Vec3 n = Cross(from, to);
  const double length = Norm(n);
  if (length < 1e-15) return {from, to, {}, true};
  return {from, to, Scaled(n, 1 / length), false};
}

// p (a unit vector) lies on the arc, within kOnArc.
bool OnArc(Vec3 p, const Arc& arc) {
  if (arc.point) return Angle(p, arc.from) <= kOnArc;
  if (std::abs(Dot(p, arc.normal)) > kOnArc) return false;
  return Dot(Cross(arc.from, p), arc.normal) >= -kOnArc && Dot(Cross(p, arc.to), arc.normal) >= -kOnArc &&
         Dot(p, arc.from) + Dot(p, arc.to) > 0;
}

// A point the two arcs share, if any.
std::optional<Vec3> Meet(const Arc& leg, const Arc& edge) {
  if (!leg.point && !edge.point) {
    const Vec3 line = Cross(leg.normal, edge.normal);
    const double length = Norm(line);
    if (length > 1e-12) {
      const Vec3 p = Scaled(line, 1 / length);
      for (const Vec3 candidate : {p, Scaled(p, -1)})
        if (OnArc(candidate, leg) && OnArc(candidate, edge)) return candidate;
      return std::nullopt;
    }
  }
  // On one great circle (or a point): they meet where an end of one lies
  // on the other.
  for (const Vec3 end : {leg.from, leg.to})
    if (OnArc(end, edge)) return end;
  for (const Vec3 end : {edge.from, edge.to})
    if (OnArc(end, leg)) return end;
  return std::nullopt;
}

// The longitude brought into the area's frame: no further than 180
// degrees from the middle of its box.
double InFrame(double lon, const GeoBox& box) {
  const double middle = (box.west + box.east) / 2;
  return middle + WrapLongitude(lon - middle);
}

}  // namespace

bool InsideArea(GeoPoint p, const Airspace& area) {
  if (!BoxesOverlap({p.lat, p.lat, p.lon, p.lon}, area.box)) return false;
  const double x = InFrame(p.lon, area.box), y = p.lat;
  // The outline and its holes: a point inside a hole is inside two rings.
  bool inside = false;
  for (const auto& ring : area.rings)
    inside ^= RingHolds(ring.size(), [&ring](std::size_t i) { return std::pair{ring[i].lon, ring[i].lat}; }, x, y);
  return inside;
}

std::optional<double> LegEntry(GeoPoint a, GeoPoint b, const Airspace& area) {
  if (InsideArea(a, area)) return 0.0;
  const Vec3 va = ToVector(a);
  const Arc leg = ArcOf(va, ToVector(b));
  const double length = Angle(leg.from, leg.to);
  std::optional<double> first;
  for (const auto& ring : area.rings) {
    Vec3 previous = ToVector(ring.back());
    for (const GeoPoint& g : ring) {
      const Vec3 current = ToVector(g);
      if (const auto p = Meet(leg, ArcOf(previous, current))) {
        const double along = length > 0 ? std::min(1.0, Angle(va, *p) / length) : 0.0;
        if (!first || along < *first) first = along;
      }
      previous = current;
    }
  }
  if (!first && InsideArea(b, area)) first = 1.0;
  return first;
}

GeoBox LegBox(GeoPoint a, GeoPoint b) {
  // Points 20 NM apart bow at most 0.02 NM off the chord between them; the
  // box is padded by more than that.
  constexpr double kPad = 0.01;
  GeoBox box{a.lat, a.lat, a.lon, a.lon};
  for (const GeoPoint& p : GreatCirclePoints(a, b, 20)) {
    const double lon = a.lon + WrapLongitude(p.lon - a.lon);
    box.south = std::min(box.south, p.lat);
    box.north = std::max(box.north, p.lat);
    box.west = std::min(box.west, lon);
    box.east = std::max(box.east, lon);
  }
  return {box.south - kPad, box.north + kPad, box.west - kPad, box.east + kPad};
}

// The index's cells a box covers, one degree square each: rows of latitude
// from 90 S, columns of longitude from 180 W, a box across 180 running on
// into the first columns.
template <typename Visit>
void ForEachCell(const GeoBox& box, const Visit& visit) {
  const int south = std::clamp(static_cast<int>(std::floor(box.south + 90)), 0, AirspaceIndex::kRows - 1);
  const int north = std::clamp(static_cast<int>(std::floor(box.north + 90)), 0, AirspaceIndex::kRows - 1);
  const int west = static_cast<int>(std::floor(box.west));
  const int east = std::min(static_cast<int>(std::floor(box.east)), west + AirspaceIndex::kColumns - 1);
  for (int row = south; row <= north; ++row)
    for (int lon = west; lon <= east; ++lon) {
      const int column = ((lon + 180) % AirspaceIndex::kColumns + AirspaceIndex::kColumns) % AirspaceIndex::kColumns;
      visit(static_cast<std::size_t>(row) * AirspaceIndex::kColumns + static_cast<std::size_t>(column));
    }
}

AirspaceIndex::AirspaceIndex(const AirspaceData& data)
    : data_(data), cells_(static_cast<std::size_t>(kColumns) * kRows) {
  for (std::size_t i = 0; i < data.areas.size(); ++i) {
    const GeoBox& b = data.areas[i].box;
    ForEachCell(b, [&](std::size_t cell) { cells_[cell].push_back(i); });
  }
}

std::vector<std::size_t> AirspaceIndex::Near(const GeoBox& box) const {
  std::vector<std::size_t> found;
  ForEachCell(box, [&](std::size_t cell) {
    for (const std::size_t i : cells_[cell])
      if (BoxesOverlap(box, data_.areas[i].box)) found.push_back(i);
  });
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace qelvor
