#include "platform/console/screen.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp437.h"

namespace qelvor {

std::uint8_t MakeAttribute(int foreground, int background) {
  const unsigned fg = static_cast<unsigned>(foreground);
  const unsigned bg = static_cast<unsigned>(background);
  unsigned attr = (fg & 15u) | ((bg & 7u) << 4);
  if (fg & 16u) attr |= 0x80u;
  return static_cast<std::uint8_t>(attr);
}

Screen::Screen() { Clear(); }

void Screen::SetColor(int foreground, int background) {
  attr_ = MakeAttribute(foreground, background);
}

void Screen::Clear() {
  for (auto& row : cells_)
    for (auto& cell : row) cell = Cell{' ', attr_};
  row_ = 1;
  column_ = 1;
  pendingWrap_ = false;
  ++version_;
}

void Screen::Locate(int row, int column) {
  row_ = std::clamp(row, 1, kScreenRows);
  column_ = std::clamp(column, 1, kScreenColumns);
  pendingWrap_ = false;
  ++version_;
}

void Screen::ScrollUp() {
  // Row 25 holds prompts and legends; only the rows above it scroll.
  for (int r = 0; r < kScreenRows - 2; ++r)
    for (int c = 0; c < kScreenColumns; ++c) cells_[r][c] = cells_[r + 1][c];
  for (int c = 0; c < kScreenColumns; ++c)
    cells_[kScreenRows - 2][c] = Cell{' ', attr_};
  ++version_;
}

void Screen::NewLine() {
  pendingWrap_ = false;
  column_ = 1;
  if (row_ >= kScreenRows - 1) {
    ScrollUp();
    row_ = kScreenRows - 1;
  } else {
    ++row_;
  }
  ++version_;
}

void Screen::Put(std::uint8_t ch) {
  // A line filled to column 80 breaks only when more text follows, so an
  // 80-character line followed by a line end takes one row, not two.
  if (pendingWrap_) NewLine();
  cells_[row_ - 1][column_ - 1] = Cell{ch, attr_};
  if (column_ == kScreenColumns)
    pendingWrap_ = true;
  else
    ++column_;
}

void Screen::Print(std::string_view text) {
  for (char c : text) Put(static_cast<std::uint8_t>(c));
  ++version_;
}

void Screen::PutCell(int row, int column, std::uint8_t ch, std::uint8_t attr) {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) return;
  cells_[row - 1][column - 1] = Cell{ch, attr};
  ++version_;
}

Cell Screen::At(int row, int column) const {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) return Cell{};
  return cells_[row - 1][column - 1];
}

std::string Screen::Bytes(int row, int first, int last) const {
  std::string out;
  for (int c = first; c <= last; ++c) out.push_back(static_cast<char>(At(row, c).ch));
  return out;
}

std::string Screen::Row(int row) const { return Cp437ToUtf8(Bytes(row, 1, kScreenColumns)); }

std::string Screen::ToString() const {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    char label[8];
    std::snprintf(label, sizeof label, "%2d|", r);
    out += label;
    out += Row(r);
    out += "|\n";
  }
  return out;
}

}  // namespace qelvor
