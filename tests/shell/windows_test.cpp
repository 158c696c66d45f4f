// Boxes and windows: frame styles, pop-up and growing modes, shadow, title.

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "shell/windows.h"
#include "support/program_run.h"

namespace qelvor::testing {
namespace {

class WindowsTest : public ::testing::Test, protected ShellRun {};

struct FrameCase {
  int style;
  const char* corners;  // top-left, top, top-right, side, bottom-left, bottom, bottom-right
};

TEST_F(WindowsTest, EveryFrameStyleDrawsItsCharacters) {
  const FrameCase cases[] = {{0, "       "},       {1, "┌─┐│└─┘"}, {2, "╔═╗║╚═╝"},
                             {3, "╓─╖║╙─╜"},       {4, "╒═╕│╘═╛"}, {7, "╒═╕│╘═╛"}};
  for (const FrameCase& k : cases) {
    run.screen().Clear();
    OpenWindow(shell, 20, 10, 30, 12, "", k.style, 2, 15, 3);
    const std::u32string expect = [&] {
      std::u32string out;
      for (std::size_t i = 0; k.corners[i];) {
        const auto b = static_cast<unsigned char>(k.corners[i]);
        if (b < 0x80) { out += b; ++i; continue; }
        out += static_cast<char32_t>(((b & 0x0F) << 12) |
                                     ((static_cast<unsigned char>(k.corners[i + 1]) & 0x3F) << 6) |
                                     (static_cast<unsigned char>(k.corners[i + 2]) & 0x3F));
        i += 3;
      }
      return out;
    }();
    auto at = [&](int r, int c) { return Cp437ToUnicode(run.screen().At(r, c).ch); };
    EXPECT_EQ(at(9, 19), expect[0]) << k.style;
    EXPECT_EQ(at(9, 25), expect[1]) << k.style;
    EXPECT_EQ(at(9, 31), expect[2]) << k.style;
    EXPECT_EQ(at(11, 19), expect[3]) << k.style;
    EXPECT_EQ(at(11, 31), expect[3]) << k.style;
    EXPECT_EQ(at(13, 19), expect[4]) << k.style;
    EXPECT_EQ(at(13, 25), expect[5]) << k.style;
    EXPECT_EQ(at(13, 31), expect[6]) << k.style;
  }
}

TEST_F(WindowsTest, MenuWindowFrameInteriorAndShadow) {
  run.screen().SetColor(2, 5);
  run.screen().Clear();
  run.screen().PrintAt(15, 30, "old text");
  const int cursorRow = run.screen().CursorRow();
  DrawMenuWindow(shell);
  const std::uint8_t window = MakeAttribute(15, 3);
  const std::uint8_t shadow = MakeAttribute(15, 0);
  EXPECT_EQ(run.Text(15, 30, 8), "        ");  // interior cleared
  EXPECT_EQ(run.Attr(15, 30), window);
  EXPECT_EQ(run.Text(9, 19, 1), "╒");
  EXPECT_EQ(run.Text(22, 62, 1), "╛");
  for (int row = 10; row <= 22; ++row) {
    EXPECT_EQ(run.Attr(row, 17), shadow) << row;
    EXPECT_EQ(run.Attr(row, 18), shadow) << row;
  }
  EXPECT_EQ(run.Attr(23, 17), shadow);
  EXPECT_EQ(run.Attr(23, 60), shadow);
  EXPECT_EQ(run.Attr(23, 61), MakeAttribute(2, 5));  // shadow ends at R - 1
  EXPECT_EQ(run.Attr(9, 17), MakeAttribute(2, 5));   // none beside the top line
  EXPECT_EQ(run.screen().CursorRow(), cursorRow);    // cursor and colours untouched
  EXPECT_EQ(run.screen().CurrentAttribute(), MakeAttribute(2, 5));
}

TEST_F(WindowsTest, ModesWithoutShadowLeaveTheSidesAlone) {
  for (int mode : {0, 1}) {
    run.screen().SetColor(2, 5);
    run.screen().Clear();
    OpenWindow(shell, 20, 10, 61, 21, "", 4, mode, 15, 3);
    EXPECT_EQ(run.Attr(15, 18), MakeAttribute(2, 5)) << mode;
    EXPECT_EQ(run.Attr(23, 30), MakeAttribute(2, 5)) << mode;
  }
}

TEST_F(WindowsTest, BlinkingForegroundSetsTheBlinkBit) {
  OpenWindow(shell, 20, 10, 30, 12, "", 4, 2, 15 + 16, 3 + 8);
  EXPECT_EQ(run.Attr(11, 25), 0x80 | 0x30 | 15);
}

TEST_F(WindowsTest, TitleShownOnlyWhenItFits) {
  OpenWindow(shell, 20, 10, 30, 12, "ABCDEFGH", 4, 2, 15, 3);  // W = 11, 8 + 2 < 11
  EXPECT_EQ(run.Text(9, 19, 13), "╒[ABCDEFGH]═╕");
  OpenWindow(shell, 20, 10, 30, 12, "ABCDEFGHI", 4, 2, 15, 3);  // 9 = W - 2: not shown
  EXPECT_EQ(run.Text(9, 19, 13), "╒═══════════╕");
}

TEST(GrowingFrames, MenuWindowGrowsInSevenFrames) {
  const std::vector<WindowRect> expect = {{37, 14, 44, 17}, {34, 13, 47, 18}, {31, 12, 50, 19},
                                          {28, 11, 53, 20}, {25, 10, 56, 21}, {22, 10, 59, 21},
                                          {20, 10, 61, 21}};
  EXPECT_EQ(GrowingFrames(20, 10, 61, 21), expect);
}

TEST(GrowingFrames, FrameCountsOfTheProgramsWindows) {
  EXPECT_EQ(GrowingFrames(10, 3, 70, 22).size(), 10u);  // warning window
  // The airspeed window: its left side has 32 columns to cover from the
  // middle, 3 a frame, so 11 frames (the rows are done after 5).
  EXPECT_EQ(GrowingFrames(8, 10, 72, 21).size(), 11u);
  EXPECT_EQ(GrowingFrames(5, 5, 6, 6).size(), 1u);
  EXPECT_EQ(GrowingFrames(5, 5, 5, 5).size(), 1u);
}

TEST_F(WindowsTest, GrowingModeEndsWithTheFullWindow) {
  OpenWindow(shell, 20, 10, 61, 21, "", 4, 3, 15, 3);
  EXPECT_EQ(run.Text(9, 19, 1), "╒");
  EXPECT_EQ(run.Text(22, 62, 1), "╛");
  EXPECT_EQ(run.console.polls, 7);  // one short pause per frame keeps the growth visible
}

TEST_F(WindowsTest, DrawBoxWritesCornersSidesAndRuns) {
  run.screen().SetColor(14, 1);
  DrawBox(shell, 10, 70, 8, 12);
  EXPECT_EQ(run.Text(8, 10, 3), "╔══");
  EXPECT_EQ(run.Text(12, 68, 3), "══╝");
  EXPECT_EQ(run.Text(10, 10, 1), "║");
  EXPECT_EQ(run.Text(10, 70, 1), "║");
  EXPECT_EQ(run.Attr(10, 70), MakeAttribute(14, 1));
  // Narrow: corners and sides, no runs.
  run.screen().Clear();
  DrawBox(shell, 10, 11, 8, 10);
  EXPECT_EQ(run.Text(8, 10, 3), "╔╗ ");
  EXPECT_EQ(run.Text(9, 10, 2), "║║");
}

}  // namespace
}  // namespace qelvor::testing
