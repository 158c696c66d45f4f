#pragma once
// The airspace on the route's map, drawn as the sectional chart draws it:
// Class B solid blue, Class C solid magenta, Class D dashed blue;
// prohibited, restricted, warning and alert areas blue and MOAs magenta,
// each with hatching inside its edge (a small one tinted). An area too
// small on the page to outline is a dot of its colour. Drawn before the
// legs and the waypoints, so that it never hides them.

#include <array>

#include "export/navlog/airspace_data.h"
#include "export/navlog/airspace_geometry.h"
#include "export/navlog/projection.h"
#include "paper/pdf_document.h"

namespace qelvor::exporting {

/// Which kinds were drawn, by AirspaceKind.
using KindsDrawn = std::array<bool, kAirspaceKinds>;

/// A box holding every point the frame shows.
GeoBox FrameBox(const MapFrame& frame);

/// Draws the areas inside the frame; returns the kinds it drew.
KindsDrawn DrawAirspace(paper::Document& document, const MapFrame& frame, const AirspaceData& data,
                        const AirspaceIndex& index);

/// One entry per kind drawn, in a row along the foot of the map from its
/// right edge, within the frame's margin where no leg runs.
void DrawAirspaceLegend(paper::Document& document, const PageRect& area, const KindsDrawn& kinds);

}  // namespace qelvor::exporting
