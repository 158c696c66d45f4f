#include "platform/console/ansi_screen.h"

#include <string_view>

#include "platform/cp437.h"

namespace qelvor {

std::string ScreenAsTerminalOutput(const Screen& screen, ColorMode mode) {
  std::string out = "\x1b[0m\x1b[H\x1b[2J";
  for (int row = 1; row <= kScreenRows; ++row) {
    out += "\x1b[" + std::to_string(row) + ";1H";
    bool first = true;
    CellStyle last;
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell cell = screen.At(row, column);
      const CellStyle style = StyleOf(cell.attr, mode);
      if (first || !(style == last)) out += SgrSequence(style, mode);
      first = false;
      last = style;
      const char ch = style.invisible ? ' ' : static_cast<char>(cell.ch);
      out += Cp437ToUtf8(std::string_view(&ch, 1));
    }
  }
  out += "\x1b[0m\x1b[" + std::to_string(screen.CursorRow()) + ";1H";
  if (screen.CursorColumn() > 1) out += "\r\n";
  return out;
}

}  // namespace qelvor
