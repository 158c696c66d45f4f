#include "platform/console/terminal_colors.h"

#include <gtest/gtest.h>

namespace qelvor {
namespace {

TEST(TerminalColors, DosOrderToAnsiOrder) {
  // DOS: black blue green cyan red magenta brown light-grey, then bright.
  // ANSI: black red green yellow blue magenta cyan white, then bright.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int dos = 0; dos < 16; ++dos) EXPECT_EQ(DosToAnsiColor(dos), expected[dos]) << dos;
  EXPECT_EQ(DosToAnsiColor(16 + 4), 1);  // blink bit of a colour number ignored
}

TEST(TerminalColors, ColourStyles) {
  // Bright white on blue, blinking: 16 colours keep white as colour 15.
  CellStyle s = StyleOf(0x9F, ColorMode::Sixteen);
  EXPECT_EQ(s.foreground, 15);
  EXPECT_EQ(s.background, 4);
  EXPECT_TRUE(s.blink);
  EXPECT_FALSE(s.bold);
  // With 8 colours the bright half is drawn bold.
  s = StyleOf(0x4E, ColorMode::Eight);  // yellow on red
  EXPECT_EQ(s.foreground, 3);
  EXPECT_EQ(s.background, 1);
  EXPECT_TRUE(s.bold);
  EXPECT_FALSE(s.blink);
}

TEST(TerminalColors, MonochromeLikeTheModeSevenDisplay) {
  struct Row {
    std::uint8_t attr;
    bool bold, underline, reverse, blink, invisible;
  };
  const Row rows[] = {
      {0x07, false, false, false, false, false},  // normal
      {0x0F, true, false, false, false, false},   // bright
      {0x70, false, false, true, false, false},   // reverse
      {0x78, true, false, true, false, false},    // reverse, bright
      {0x01, false, true, false, false, false},   // underline
      {0x09, true, true, false, false, false},    // bright underline
      {0x00, false, false, false, false, true},   // black on black: nothing
      {0x08, false, false, false, false, true},
      {0x87, false, false, false, true, false},   // blinking
      {0x1F, true, false, false, false, false},   // colours mean nothing here
  };
  for (const Row& r : rows) {
    const CellStyle s = StyleOf(r.attr, ColorMode::Mono);
    EXPECT_EQ(s.bold, r.bold) << int(r.attr);
    EXPECT_EQ(s.underline, r.underline) << int(r.attr);
    EXPECT_EQ(s.reverse, r.reverse) << int(r.attr);
    EXPECT_EQ(s.blink, r.blink) << int(r.attr);
    EXPECT_EQ(s.invisible, r.invisible) << int(r.attr);
  }
}

TEST(TerminalColors, SgrSequences) {
  EXPECT_EQ(SgrSequence(StyleOf(0x1F, ColorMode::Sixteen), ColorMode::Sixteen), "\x1b[0;97;44m");
  EXPECT_EQ(SgrSequence(StyleOf(0x1F, ColorMode::Eight), ColorMode::Eight), "\x1b[0;1;37;44m");
  EXPECT_EQ(SgrSequence(StyleOf(0xE4, ColorMode::Sixteen), ColorMode::Sixteen), "\x1b[0;5;31;43m");
  EXPECT_EQ(SgrSequence(StyleOf(0x70, ColorMode::Mono), ColorMode::Mono), "\x1b[0;7m");
  EXPECT_EQ(SgrSequence(StyleOf(0x89, ColorMode::Mono), ColorMode::Mono), "\x1b[0;1;4;5m");
}

}  // namespace
}  // namespace qelvor
