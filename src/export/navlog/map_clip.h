#pragma once
// Lines cut to the map's rectangle, so that a boundary running off the map
// is drawn up to its edge and nothing beyond it reaches the page.
//
// Coordinates: page points, x right, y down.

#include <vector>

#include "export/navlog/projection.h"

namespace qelvor::exporting {

/// The parts of the polyline that lie inside the rectangle, each one a
/// polyline of two points or more, in order; ends cut at the edges.
std::vector<std::vector<PlanePoint>> ClipPolyline(const std::vector<PlanePoint>& line,
                                                  const PageRect& rect);

}  // namespace qelvor::exporting
