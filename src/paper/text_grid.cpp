#include "paper/text_grid.h"

namespace qelvor::paper {
namespace {

// The length of the UTF-8 sequence that starts with `lead` (1 for a stray
// continuation byte, so that bad text still moves on).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

TextGrid::TextGrid(Point origin, double columnWidth, double rowHeight)
    : origin_(origin),
      columnWidth_(columnWidth),
      rowHeight_(rowHeight),
      fontSize_(SizeForPitch(columnWidth)) {}

TextGrid TextGrid::Centred(PageSize page, int columns, int rows, double columnWidth,
                           double rowHeight) {
  return TextGrid({(page.width - columns * columnWidth) / 2, (page.height - rows * rowHeight) / 2},
                  columnWidth, rowHeight);
}

Point TextGrid::CellCorner(int column, int row) const {
  return {origin_.x + column * columnWidth_, origin_.y + row * rowHeight_};
}

Point TextGrid::Baseline(int column, int row) const {
  const VerticalMetrics metrics = FontMetrics(fontSize_);
  const Point corner = CellCorner(column, row);
  return {corner.x, corner.y + (rowHeight_ - metrics.ascent - metrics.descent) / 2 + metrics.ascent};
}

int TextGrid::Put(Document& document, int column, int row, std::string_view utf8,
                  const GridStyle& style) const {
  const TextStyle textStyle{fontSize_, style.bold, static_cast<double>(style.cellsWide),
                            style.color};
  document.Text(Baseline(column, row), utf8, textStyle);
  std::size_t i = 0;
  while (i < utf8.size()) {
    i += SequenceLength(static_cast<unsigned char>(utf8[i]));
    column += style.cellsWide;
  }
  return column;
}

}  // namespace qelvor::paper
