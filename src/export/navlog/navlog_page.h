#pragma once
// The navigation log drawn as a PDF: US Letter portrait, the header, the
// log table with the pilot's blank columns, the fuel block and the map,
// on one page when they fit, the map on a page of its own when not.

#include <string>
#include <vector>

#include "export/navlog/airspace_pages.h"
#include "export/navlog/boundary_lines.h"
#include "export/navlog/navlog_model.h"

namespace qelvor::exporting {

/// The PDF's bytes; with `airspace`, the areas on the map and the list of
/// them on pages after it. Throws ExportError when the page cannot be
/// drawn (the font missing, cairo failing).
std::string NavlogPdf(const Navlog& navlog, const std::vector<BoundaryLine>& boundaries,
                      const NavlogAirspace* airspace = nullptr);

}  // namespace qelvor::exporting
