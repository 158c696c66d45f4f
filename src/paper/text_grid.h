#pragma once
// Text on a grid of character cells, as a printer or a form lays it out:
// the font is sized so that each character advances exactly one column (or
// exactly cellsWide columns), so columns hold across lines and
// double-width characters take exactly two cells.

#include <string_view>

#include "paper/page_size.h"
#include "paper/pdf_document.h"

namespace qelvor::paper {

struct GridStyle {
  bool bold = false;
  /// Cells each character takes (2 for double width); whole numbers keep
  /// the characters on the grid.
  int cellsWide = 1;
  Color color = kBlack;
};

class TextGrid {
 public:
  /// Cell (0, 0) has its top left corner at `origin`; columns are
  /// `columnWidth` points apart and rows `rowHeight`.
  TextGrid(Point origin, double columnWidth, double rowHeight);
  /// `columns` x `rows` cells in the middle of the page.
  static TextGrid Centred(PageSize page, int columns, int rows, double columnWidth,
                          double rowHeight);

  /// Top left corner of a cell (column and row from 0).
  Point CellCorner(int column, int row) const;
  /// Where the baseline of text in `row` starts at `column`: the font's
  /// ascent and descent shared out evenly about the row, so that box and
  /// block characters of one row meet those of the next.
  Point Baseline(int column, int row) const;
  double ColumnWidth() const { return columnWidth_; }
  double RowHeight() const { return rowHeight_; }
  /// The font size whose characters are one column wide.
  double FontSize() const { return fontSize_; }

  /// UTF-8 text from `column` of `row`, one character per cellsWide
  /// cells. Blanks are drawn as text too: a text extractor places columns
  /// by the characters it finds, and a line whose leading blanks it cannot
  /// see comes out shifted. Returns the column after the text.
  int Put(Document& document, int column, int row, std::string_view utf8,
          const GridStyle& style = {}) const;

 private:
  Point origin_;
  double columnWidth_;
  double rowHeight_;
  double fontSize_;
};

}  // namespace qelvor::paper
