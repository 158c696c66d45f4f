#pragma once
// Where a leg meets an area: the leg is the great circle from its start to
// its end, the area's edges are great circles between its points. A leg
// that touches an edge or a point is taken to enter it: a pilot on the
// boundary is at the airspace.

#include <optional>
#include <vector>

#include "airspace/airspace_data.h"
#include "route/earth.h"

namespace qelvor {

/// True when p is inside the area (within its outline, not in a hole).
bool InsideArea(GeoPoint p, const Airspace& area);

/// How far along the leg from a to b (0 its start, 1 its end) it is first
/// in the area: 0 when it starts inside, nullopt when it never is.
std::optional<double> LegEntry(GeoPoint a, GeoPoint b, const Airspace& area);

/// A box that holds the whole great circle from a to b, in a's frame.
GeoBox LegBox(GeoPoint a, GeoPoint b);

/// The areas by where their boxes lie, so that a leg or a map looks only at
/// those near it: a grid of one-degree cells, each listing the areas whose
/// boxes reach into it.
class AirspaceIndex {
 public:
  explicit AirspaceIndex(const AirspaceData& data);

  /// One-degree cells, row-major, row 0 at 90 S.
  static constexpr int kColumns = 360, kRows = 180;

  /// The areas whose boxes overlap `box`, in file order, each once.
  std::vector<std::size_t> Near(const GeoBox& box) const;

 private:
  const AirspaceData& data_;
  std::vector<std::vector<std::size_t>> cells_;  // row-major, row 0 at 90 S
};

}  // namespace qelvor
