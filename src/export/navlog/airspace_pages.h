#pragma once
// The navigation log's pages of the airspace along the route, and what the
// log draws and lists of it.

#include <string>

#include "airspace/airspace_data.h"
#include "airspace/airspace_geometry.h"
#include "airspace/airspace_list.h"
#include "paper/pdf_document.h"

namespace qelvor::exporting {

/// What the navigation log shows of the airspace: the areas for its map
/// and the list for its legs.
struct NavlogAirspace {
  const AirspaceData& data;
  const AirspaceIndex& index;
  AirspaceList list;
};

/// Sets the list on new pages of the document, as many as it takes.
void DrawAirspaceList(paper::Document& document, const AirspaceList& list, const std::string& route);

}  // namespace qelvor::exporting
