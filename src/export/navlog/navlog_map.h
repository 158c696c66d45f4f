#pragma once
// The route on a map: state boundaries as thin grey lines, the legs along
// their great circles, airports as circles and VORs as hexagons with their
// identifiers, a scale bar in nautical miles and a north arrow, all inside
// a framed rectangle of the page.

#include <vector>

#include "export/navlog/airspace_pages.h"
#include "export/navlog/boundary_lines.h"
#include "export/navlog/navlog_model.h"
#include "export/navlog/projection.h"
#include "paper/pdf_document.h"

namespace qelvor::exporting {

/// Draws the map of the navlog's points into `area` (page points), with
/// the airspace in its frame when `airspace` is given.
void DrawRouteMap(paper::Document& document, const Navlog& navlog,
                  const std::vector<BoundaryLine>& boundaries, const PageRect& area,
                  const NavlogAirspace* airspace = nullptr);

/// The longest round length (1, 2 or 5 times a power of ten nautical
/// miles) whose bar is at most maxPoints long at pointsPerNm.
double ScaleBarNm(double pointsPerNm, double maxPoints);

/// The frame the map of `points` is drawn with in `area`; with
/// `airspace`, wide enough for the terminal areas of the first and the
/// last point.
MapFrame FrameFor(const std::vector<NavlogPoint>& points, const PageRect& area,
                  const NavlogAirspace* airspace = nullptr);

}  // namespace qelvor::exporting
