#include "platform/console/ansi_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace qelvor {
namespace {

/// What a terminal would show after `bytes`, as text rows: enough of a
/// terminal to follow cursor addressing, SGR (ignored), CR and LF.
struct MiniTerminal {
  std::string rows[30];
  int row = 0, column = 0;  // 0-based

  void Run(const std::string& bytes) {
    for (auto& r : rows) r.assign(80, ' ');
    for (std::size_t i = 0; i < bytes.size();) {
      const unsigned char c = static_cast<unsigned char>(bytes[i]);
      if (c == 0x1b) {
        std::size_t end = i + 2;
        while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7e)) ++end;
        const std::string params = bytes.substr(i + 2, end - i - 2);
        if (bytes[end] == 'H') {
          const std::size_t semi = params.find(';');
          row = params.empty() ? 0 : std::stoi(params.substr(0, semi)) - 1;
          column = semi == std::string::npos ? 0 : std::stoi(params.substr(semi + 1)) - 1;
        }
        i = end + 1;
      } else if (c == '\r') {
        column = 0;
        ++i;
      } else if (c == '\n') {
        ++row;
        ++i;
      } else {
        const std::size_t len = c < 0x80 ? 1 : c >= 0xE0 ? 3 : 2;
        if (column < 80) rows[row].replace(static_cast<std::size_t>(column), 1, 1, c < 0x80 ? char(c) : '#');
        ++column;
        i += len;
      }
    }
  }
};

TEST(AnsiScreen, ClosingScreenWithPromptBelowTheBox) {
  // The exit screen: a box line, the thank-you text, cursor on row 8.
  Screen screen;
  screen.SetColor(15, 0);
  screen.Clear();
  for (int c = 15; c <= 65; ++c) screen.PutCell(2, c, 0xCD, 0x0F);
  screen.PrintAt(3, 28, "Thank you for using QELVOR ");
  screen.Locate(8, 1);
  screen.SetColor(7, 0);

  const std::string bytes = ScreenAsTerminalOutput(screen, ColorMode::Sixteen);
  MiniTerminal t;
  t.Run(bytes);
  EXPECT_EQ(t.rows[2].substr(27, 26), "Thank you for using QELVOR");
  EXPECT_EQ(t.rows[1][14], '#');  // a box line, in UTF-8
  EXPECT_EQ(t.row, 7);
  EXPECT_EQ(t.column, 0);
  EXPECT_NE(bytes.find("\xe2\x95\x90"), std::string::npos);  // U+2550
  // Colours are reset before the shell takes over.
  EXPECT_TRUE(bytes.ends_with("\x1b[0m\x1b[8;1H"));
}

TEST(AnsiScreen, CursorAfterTextMovesPromptToTheNextRow) {
  Screen screen;
  screen.PrintAt(10, 17, "You Must Run QELSETUP.EXE before executing QELVOR");
  MiniTerminal t;
  t.Run(ScreenAsTerminalOutput(screen, ColorMode::Mono));
  EXPECT_EQ(t.rows[9].substr(16, 5), "You M");
  EXPECT_EQ(t.row, 10);
  EXPECT_EQ(t.column, 0);
}

TEST(AnsiScreen, InvisibleMonochromeCellsAreBlank) {
  Screen screen;
  screen.SetColor(0, 0);
  screen.PrintAt(1, 1, "secret");
  MiniTerminal t;
  t.Run(ScreenAsTerminalOutput(screen, ColorMode::Mono));
  EXPECT_EQ(t.rows[0].substr(0, 6), "      ");
  t.Run(ScreenAsTerminalOutput(screen, ColorMode::Sixteen));
  EXPECT_EQ(t.rows[0].substr(0, 6), "secret");  // black on black, but there
}

}  // namespace
}  // namespace qelvor
