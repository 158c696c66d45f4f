#pragma once
// The 80 x 25 text screen as the programs see it: every write lands in this
// buffer, and a console backend presents it. Rows and columns are 1-based.
//
// Cell attribute (PC text attribute byte): bits 0-3 foreground, bits 4-6
// background, bit 7 blink.

#include <cstdint>
#include <string>
#include <string_view>

namespace qelvor {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
};

/// Attribute byte for a foreground 0-31 (16 and above blink) on a background
/// 0-7. Values outside the ranges are reduced to their low bits, so that any
/// colour read from a configuration still draws.
std::uint8_t MakeAttribute(int foreground, int background);

class Screen {
 public:
  Screen();

  /// The colours of following text writes and clears.
  void SetColor(int foreground, int background);
  std::uint8_t CurrentAttribute() const { return attr_; }

  /// Fills every cell with blanks in the current colours; cursor to 1,1.
  void Clear();
  /// Moves the text cursor; out-of-range values are clamped.
  void Locate(int row, int column);
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }

  /// Writes code-page-437 text at the cursor in the current colours. Text
  /// wraps at column 80; a line break below row 24 scrolls rows 1-24.
  void Print(std::string_view text);
  /// Ends the current line: the cursor goes to column 1 of the next row.
  void NewLine();
  /// Print then NewLine.
  void PrintLine(std::string_view text) {
    Print(text);
    NewLine();
  }
  /// Writes at a position without going through the cursor logic's line
  /// break: Locate + Print.
  void PrintAt(int row, int column, std::string_view text) {
    Locate(row, column);
    Print(text);
  }

  /// Direct cell write (windows): neither the cursor nor the colours change.
  void PutCell(int row, int column, std::uint8_t ch, std::uint8_t attr);
  Cell At(int row, int column) const;

  bool CursorVisible() const { return cursorVisible_; }
  void ShowCursor(bool visible) { cursorVisible_ = visible; }

  /// Plain text of a row (80 characters, UTF-8) and of the whole screen.
  std::string Row(int row) const;
  std::string ToString() const;
  /// Code-page-437 bytes of row `row`, columns first..last.
  std::string Bytes(int row, int first, int last) const;

  /// Grows with every change, so a presenter can skip unchanged frames.
  std::uint64_t Version() const { return version_; }

 private:
  void ScrollUp();
  void Put(std::uint8_t ch);

  Cell cells_[kScreenRows][kScreenColumns];
  std::uint8_t attr_ = 0x07;
  int row_ = 1;
  int column_ = 1;
  bool pendingWrap_ = false;
  bool cursorVisible_ = false;
  std::uint64_t version_ = 0;
};

}  // namespace qelvor
