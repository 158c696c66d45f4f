#include "print/print_pages.h"

#include "paper/pdf_document.h"
#include "paper/text_grid.h"

namespace qelvor::print {

std::string PrintedPdf(const std::vector<PrintedPage>& pages, paper::PageSize paper) {
  paper::Document document(paper);
  document.SetTitle("Qelvor report");
  const paper::TextGrid grid =
      paper::TextGrid::Centred(paper, kColumns, kLinesPerPage, kColumnWidth, kLineHeight);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) document.NewPage();
    const std::vector<PrintedLine>& lines = pages[p].lines;
    for (std::size_t row = 0; row < lines.size(); ++row) {
      for (const Run& run : lines[row]) {
        const paper::GridStyle style{run.nearLetterQuality, run.doubleWidth ? 2 : 1,
                                     paper::kBlack};
        if (!run.doubleWidth) {
          grid.Put(document, run.column, static_cast<int>(row), run.text, style);
          continue;
        }
        // Double-width words one by one: a text extractor sees the blanks
        // between them as gaps, where wide blank glyphs would read as none.
        int column = run.column;
        std::size_t at = 0;
        while (at < run.text.size()) {
          const std::size_t blank = run.text.find(' ', at);
          const std::size_t end = blank == std::string::npos ? run.text.size() : blank;
          column = grid.Put(document, column, static_cast<int>(row),
                            std::string_view(run.text).substr(at, end - at), style);
          if (blank == std::string::npos) break;
          column += 2;
          at = blank + 1;
        }
      }
    }
  }
  return document.Finish();
}

}  // namespace qelvor::print
