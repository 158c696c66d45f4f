// The help pager over the record ranges of QELVOR.HLP.

#include <gtest/gtest.h>

#include "shell/help_viewer.h"
#include "support/program_run.h"

namespace qelvor::testing {
namespace {

// A help file whose record n reads "record n", so the screen tells which
// records are shown.
std::string NumberedHelpFile() {
  std::string bytes;
  for (int n = 1; n <= 240; ++n) {
    std::string record = "record " + std::to_string(n);
    record.resize(40, ' ');
    bytes += record;
  }
  return bytes;
}

class HelpViewerTest : public ::testing::Test, protected ShellRun {
 protected:
  HelpViewerTest() { run.Write("QELVOR.HLP", NumberedHelpFile()); }
  /// Runs the pager with `keys` and then Q; returns the screen's first
  /// help line and whether "End of Help" showed.
  void Show(int e, int p, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) run.console.Key(key);
    run.console.Key("q");
    ShowHelp(shell, e, p);
  }
  std::string FirstLine() { return run.Text(10, 23, 12); }
  std::string LastLine() { return run.Text(19, 23, 12); }
  bool EndOfHelp() { return run.Text(21, 23, 13) == "  End of Help"; }
  int Sounds() {
    int n = 0;
    for (const std::string& s : run.console.sounds) n += s == "tone 2000 2";
    return n;
  }

};

TEST_F(HelpViewerTest, MainMenuFirstScreenful) {
  Show(0, 120, {});
  EXPECT_EQ(FirstLine(), "record 1    ");
  EXPECT_EQ(LastLine(), "record 10   ");
  EXPECT_FALSE(EndOfHelp());
  EXPECT_EQ(run.Text(21, 23, 37), " <PAGE UP> - <PAGE DOWN>  OR  <Q>UIT ");
  std::string ruler;
  for (int i = 0; i < 40; ++i) ruler += "═";
  EXPECT_EQ(run.Text(20, 21, 40), ruler);
  EXPECT_EQ(run.Attr(10, 23), MakeAttribute(config.menuTextColor, config.menuBackgroundColor));
  EXPECT_EQ(run.Attr(21, 23), MakeAttribute(config.menuHighlightColor, config.menuBackgroundColor));
}

TEST_F(HelpViewerTest, PagingDownToTheEnd) {
  Show(0, 120, std::vector<std::string>(11, keys::kPageDown));
  EXPECT_EQ(FirstLine(), "record 111  ");
  EXPECT_EQ(LastLine(), "record 120  ");
  EXPECT_TRUE(EndOfHelp());
  EXPECT_EQ(run.Text(21, 23, 37), "  End of Help                 <Q>UIT ");
  EXPECT_EQ(Sounds(), 1);
}

TEST_F(HelpViewerTest, PagingPastTheEndChangesNothingAndStaysQuiet) {
  std::vector<std::string> keys(11, keys::kPageDown);
  keys.push_back("\r");  // Enter pages like Page Down
  keys.push_back(keys::kPageDown);
  Show(0, 120, keys);
  EXPECT_EQ(FirstLine(), "record 111  ");
  EXPECT_TRUE(EndOfHelp());
  EXPECT_EQ(Sounds(), 1);
}

TEST_F(HelpViewerTest, OneScreenfulRangeEndsAtOnce) {
  Show(200, 200, {});
  EXPECT_EQ(FirstLine(), "record 191  ");
  EXPECT_TRUE(EndOfHelp());
  EXPECT_EQ(Sounds(), 1);
}

TEST_F(HelpViewerTest, PageUpCrossesIntoThePreviousRangeButNotBeforeRecordOne) {
  Show(130, 190, {keys::kPageUp});
  EXPECT_EQ(FirstLine(), "record 111  ");
  EXPECT_FALSE(EndOfHelp());
  run.screen().Clear();
  Show(0, 120, {keys::kPageUp, keys::kPageUp});
  EXPECT_EQ(FirstLine(), "record 1    ");
}

TEST_F(HelpViewerTest, OtherKeysAndLeftClicksOnlyBeep) {
  ProgramRun mouse(true);
  mouse.Write("QELVOR.HLP", NumberedHelpFile());
  config.mouseFlag = "Y";
  Shell s{mouse.platform, config, input};
  mouse.console.Key("x").Click(12, 30).Click(12, 30, true).Key("\x1b");
  ShowHelp(s, 0, 120);
  EXPECT_EQ(mouse.console.beeps, 2);
  EXPECT_EQ(mouse.Text(10, 23, 12), "record 11   ");  // the right click paged on
}

TEST_F(HelpViewerTest, MissingHelpFileShowsBlanksAndStillPages) {
  ProgramRun bare;
  Shell s{bare.platform, config, input};
  bare.console.Key(keys::kPageDown).Key("Q");
  ShowHelp(s, 0, 120);
  EXPECT_EQ(bare.Text(10, 23, 40), std::string(40, ' '));
  EXPECT_TRUE(bare.Exists("QELVOR.HLP"));
}

TEST_F(HelpViewerTest, LeavingMainMenuHelpRedrawsTheMenuWindow) {
  ProgramRun menu;
  menu.WriteConfiguration();
  menu.Write("QELVOR.HLP", NumberedHelpFile());
  menu.console.Key(" ").Key(keys::kF1).Key("Q");
  EXPECT_FALSE(menu.RunMain());
  EXPECT_EQ(menu.Text(12, 26, 20), "   [1]  Flight <L>og");
  EXPECT_EQ(menu.Text(10, 24, 10), "12-22-2026");
}

}  // namespace
}  // namespace qelvor::testing
