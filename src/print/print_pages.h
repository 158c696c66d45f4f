#pragma once
// Printed pages drawn as PDF: the 80 x 66 grid of 10 characters and 6
// lines per inch, in the middle of the sheet.

#include <string>
#include <vector>

#include "paper/page_size.h"
#include "print/printer_stream.h"

namespace qelvor::print {

inline constexpr double kColumnWidth = 72.0 / 10;  // points: 10 characters per inch
inline constexpr double kLineHeight = 72.0 / 6;    // points: 6 lines per inch

/// The PDF of the pages. Near-letter quality is the bold face of the same
/// font, so it changes no position. Throws paper::PaperError.
std::string PrintedPdf(const std::vector<PrintedPage>& pages, paper::PageSize paper);

}  // namespace qelvor::print
