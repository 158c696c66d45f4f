#pragma once
// The airspace on the route's map, drawn as the sectional chart draws it:
// Class B solid blue, Class C solid magenta, Class D dashed blue, always
// as outlines (one too small on the page a ring of its line, unless a
// larger shelf of its name is drawn); prohibited, restricted, warning and
// alert areas blue and MOAs magenta, each with hatching inside its edge (a
// small one tinted, one too small to outline a dot of its colour). Every form drawn
// has its entry in the key. Drawn before the legs and the waypoints, so
// that it never hides them.

#include <array>
#include <vector>

#include "airspace/airspace_data.h"
#include "airspace/airspace_geometry.h"
#include "export/navlog/projection.h"
#include "paper/pdf_document.h"

namespace qelvor::exporting {

/// How a kind was drawn: along its edges, and as the small forms of an
/// area too small on the map to outline.
struct KindForms {
  bool outline = false;
  bool dot = false;   // a special-use area as a dot of its colour
  bool tint = false;  // a special-use area too small for its hatching, filled pale
  operator bool() const { return outline || dot || tint; }
};

/// Which kinds were drawn and how, by AirspaceKind.
using KindsDrawn = std::array<KindForms, kAirspaceKinds>;

/// A box holding every point the frame shows.
GeoBox FrameBox(const MapFrame& frame);

/// The points a map must show of the terminal areas (Class B, C, D: every
/// shelf of the name) that hold one of `fields`: the corners of their boxes.
std::vector<GeoPoint> TerminalAreaCorners(const std::vector<GeoPoint>& fields, const AirspaceData& data,
                                          const AirspaceIndex& index);

/// Draws the areas inside the frame; returns the kinds it drew.
KindsDrawn DrawAirspace(paper::Document& document, const MapFrame& frame, const AirspaceData& data,
                        const AirspaceIndex& index);

/// One entry per kind drawn, each with the small forms it was drawn in, in
/// rows along the foot of the map from its right edge, within the frame's
/// margin where no leg runs, on white.
void DrawAirspaceLegend(paper::Document& document, const PageRect& area, const KindsDrawn& kinds);

}  // namespace qelvor::exporting
