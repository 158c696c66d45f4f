#include "print/print_pages.h"

#include <algorithm>

namespace qelvor::print {
namespace {

double FittingScale(paper::PageSize paper) {
  return std::min({1.0, (paper.width - 2 * kMarginPoints) / (kColumns * kColumnWidth),
                   (paper.height - 2 * kMarginPoints) / (kLinesPerPage * kLineHeight)});
}

}  // namespace

paper::TextGrid PrintedGrid(paper::PageSize paper) {
  const double scale = std::min(FittingScale(paper::kLetter), FittingScale(paper::kA4));
  return paper::TextGrid::Centred(paper, kColumns, kLinesPerPage, kColumnWidth * scale,
                                  kLineHeight * scale);
}

PrintedPdf::PrintedPdf(paper::PageSize paper, const std::string& title)
    : document_(paper), grid_(PrintedGrid(paper)) {
  document_.SetTitle(title);
}

void PrintedPdf::Add(const PrintedPage& page) {
  if (pages_ > 0) document_.NewPage();
  ++pages_;
  const std::vector<PrintedLine>& lines = page.lines;
  for (std::size_t row = 0; row < lines.size(); ++row) {
    for (const Run& run : lines[row]) {
      const paper::GridStyle style{run.nearLetterQuality, run.doubleWidth ? 2 : 1, paper::kBlack};
      if (!run.doubleWidth) {
        grid_.Put(document_, run.column, static_cast<int>(row), run.text, style);
        continue;
      }
      // Double-width words one by one: a text extractor sees the blanks
      // between them as gaps, where wide blank glyphs would read as none.
      int column = run.column;
      std::size_t at = 0;
      while (at < run.text.size()) {
        const std::size_t blank = run.text.find(' ', at);
        const std::size_t end = blank == std::string::npos ? run.text.size() : blank;
        column = grid_.Put(document_, column, static_cast<int>(row),
                           std::string_view(run.text).substr(at, end - at), style);
        if (blank == std::string::npos) break;
        column += 2;
        at = blank + 1;
      }
    }
  }
}

std::string PrintedPdf::Finish() { return document_.Finish(); }

}  // namespace qelvor::print
