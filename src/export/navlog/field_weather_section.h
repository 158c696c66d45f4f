#pragma once
// The weather and daylight of the fields drawn on the navigation log: a
// framed block per field, its title in bold, long lines wrapped.

#include <string>
#include <vector>

#include "export/navlog/field_weather.h"
#include "paper/pdf_document.h"

namespace qelvor::exporting {

/// Draws the sections from `top` down within the page's margins; one that
/// does not fit goes on a new page headed `pageTitle`. Returns the bottom
/// of the last. Nothing is drawn without sections.
double DrawFieldWeather(paper::Document& doc, const std::vector<FieldWeather>& sections, double top,
                        double left, double width, double pageBottom, const std::string& pageTitle);

}  // namespace qelvor::exporting
