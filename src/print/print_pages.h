#pragma once
// Printed pages drawn as PDF: the 80 x 66 grid of the printer (10
// characters and 6 lines per inch), made a little smaller so that the
// whole grid lies inside margins an office printer can print, on Letter
// and A4 alike, in the middle of the sheet.

#include <string>
#include <vector>

#include "paper/pdf_document.h"
#include "paper/page_size.h"
#include "paper/text_grid.h"
#include "print/printer_stream.h"

namespace qelvor::print {

inline constexpr double kColumnWidth = 72.0 / 10;  // points: 10 characters per inch
inline constexpr double kLineHeight = 72.0 / 6;    // points: 6 lines per inch
/// The least margin on every side: a laser printer cannot print the outer
/// 0.17 to 0.25 inch of a sheet; this leaves room for glyphs that reach a
/// little past their cells.
inline constexpr double kMarginPoints = 0.3 * 72;

/// The grid on `paper`: cells of the printer's proportions, as large as
/// fit both Letter and A4 inside the margin, so a job looks the same on
/// either.
paper::TextGrid PrintedGrid(paper::PageSize paper);

/// A PDF made page by page as the printer stream gives them. Near-letter
/// quality is the bold face of the same font, so it changes no position.
/// Throws paper::PaperError.
class PrintedPdf {
 public:
  /// `title` is the one a viewer shows for the document.
  PrintedPdf(paper::PageSize paper, const std::string& title);
  void Add(const PrintedPage& page);
  int Pages() const { return pages_; }
  std::string Finish();

 private:
  paper::Document document_;
  paper::TextGrid grid_;
  int pages_ = 0;
};

}  // namespace qelvor::print
