#pragma once
// The weather and daylight of the fields drawn on the navigation log: a
// framed block per field, its title in bold, long lines wrapped.

#include <vector>

#include "export/navlog/field_weather.h"
#include "paper/pdf_document.h"

namespace qelvor::exporting {

/// Draws the sections from `top` down within the page's margins, on a new
/// page when they do not fit under `top`; returns the bottom of the last.
/// Nothing is drawn without sections.
double DrawFieldWeather(paper::Document& doc, const std::vector<FieldWeather>& sections, double top,
                        double left, double width, double pageBottom, double newPageTop);

}  // namespace qelvor::exporting
