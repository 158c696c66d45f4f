// The print menu: its window over the screen, its choice table, the flight
// log it calls up with and without data.

#include "qelvor/print_menu.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "qelvor/main_menu.h"
#include "qelvor/sections.h"
#include "support/program_run.h"

namespace qelvor::testing {
namespace {

const std::string kTitle = "            P R I N T  M E N U          ";

struct PrintMenuRun {
  explicit PrintMenuRun(bool mouse = false) : run(mouse) {
    Configuration c = TestConfiguration();
    if (mouse) c.mouseFlag = "Y";
    run.WriteConfiguration(c);
    run.InstallHelpFile();
    EXPECT_TRUE(ReadConfiguration(program));
    program.state.sectionKey = SectionKey::QlMenu;
  }
  void RunFrom(Next first) { EXPECT_FALSE(run.RunFrom(program, first)); }

  ProgramRun run;
  MainProgram program{run.platform};
};

TEST(PrintMenu, FromMainMenuItem8OverTheMenuScreen) {
  ProgramRun run;
  run.WriteConfiguration();
  run.console.Key(" ").Key("8");
  EXPECT_FALSE(run.RunMain());
  const Configuration c = TestConfiguration();
  // Drawn over the main menu screen: its title stays.
  EXPECT_EQ(run.Text(3, 35, 11), "Q E L V O R");
  EXPECT_EQ(run.Text(11, 21, 40), kTitle);
  EXPECT_EQ(run.Text(10, 21, 41), std::string(41, ' '));  // the date is gone
  EXPECT_EQ(run.Text(14, 21, 20), "   [1]  Flight <L>og");
  EXPECT_EQ(run.Text(15, 21, 21), "   [2]  <F>light Plan");
  EXPECT_EQ(run.Text(16, 21, 25), "   [3]  <W>ind Correction");
  EXPECT_EQ(run.Text(17, 21, 23), "   [4]  <C>ost Analysis");
  EXPECT_EQ(run.Text(18, 21, 33), "   [5]  Return to Main Menu <ESC>");
  EXPECT_EQ(run.Text(22, 46, 13), "[ F1 = Help ]");
  EXPECT_EQ(run.Attr(14, 24), MakeAttribute(c.menuTextColor, c.menuBackgroundColor));
  EXPECT_EQ(run.Attr(9, 19), MakeAttribute(c.menuHighlightColor, c.menuBackgroundColor));
  EXPECT_EQ(run.Text(23, 21, 18), " Select a number: ");
  EXPECT_EQ(run.Attr(23, 21), MakeAttribute(c.highlightColor, 0));
  EXPECT_EQ(run.console.screen().CurrentAttribute(),
            MakeAttribute(c.textColor, c.backgroundColor));
}

TEST(PrintMenu, SetsItsSectionKey) {
  PrintMenuRun s;
  s.RunFrom(Next::PrintMenu);
  EXPECT_EQ(s.program.state.sectionKey, SectionKey::PrintMenu);
  EXPECT_EQ(ResumePointFor(SectionKey::PrintMenu), Next::PrintMenu);
}

struct KeyCase {
  const char* name;
  std::vector<std::string> keys;
  int click;  // a left click on this row after the keys, 0 for none
  int row, column;
  const char* expected;
  int beeps;
};

// Test names show the case, not its bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }


class PrintMenuKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PrintMenuKeys, LeadWhereTheTableSays) {
  const KeyCase& k = GetParam();
  PrintMenuRun s(k.click != 0);
  for (const std::string& key : k.keys) s.run.console.Key(key);
  if (k.click != 0) s.run.console.Click(k.click, 70);
  s.RunFrom(Next::PrintMenu);
  const std::string expected = k.expected;
  EXPECT_EQ(s.run.Text(k.row, k.column, static_cast<int>(expected.size())), expected)
      << k.name << "\n" << s.run.Dump();
  EXPECT_EQ(s.run.console.beeps, k.beeps) << k.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrintMenuKeys,
    ::testing::Values(
        KeyCase{"1", {"1"}, 0, 3, 18, "                  FLIGHT LOG ", 0},
        KeyCase{"l", {"l"}, 0, 3, 18, "                  FLIGHT LOG ", 0},
        KeyCase{"click row 14", {}, 14, 3, 18, "                  FLIGHT LOG ", 0},
        KeyCase{"2", {"2"}, 0, 2, 36, " FLIGHT PLAN ", 0},
        KeyCase{"f", {"f"}, 0, 2, 36, " FLIGHT PLAN ", 0},
        KeyCase{"W", {"W"}, 0, 3, 18, "       WIND CORRECTION / GROUND SPEED ", 0},
        KeyCase{"4", {"4"}, 0, 3, 28, "       COST ANALYSIS ", 0},
        KeyCase{"click row 17", {}, 17, 3, 28, "       COST ANALYSIS ", 0},
        KeyCase{"5", {"5"}, 0, 10, 38, "M E N U", 0},
        KeyCase{"Esc", {"\x1b"}, 0, 10, 38, "M E N U", 0},
        KeyCase{"click row 18", {}, 18, 10, 38, "M E N U", 0},
        // The print page of the help is a single screenful, its last.
        KeyCase{"?", {"?"}, 0, 21, 23, "  End of Help ", 0},
        KeyCase{"/", {"/"}, 0, 21, 23, "  End of Help ", 0},
        KeyCase{"F1", {keys::kF1}, 0, 21, 23, "  End of Help ", 0},
        KeyCase{"click row 22", {}, 22, 21, 23, "  End of Help ", 0},
        // Item 5 has no letter.
        KeyCase{"R", {"R"}, 0, 11, 21, kTitle.c_str(), 1},
        KeyCase{"M", {"m"}, 0, 11, 21, kTitle.c_str(), 1},
        KeyCase{"click row 12", {}, 12, 11, 21, kTitle.c_str(), 1},
        KeyCase{"click row 13", {}, 13, 11, 21, kTitle.c_str(), 1}));

TEST(PrintMenu, HelpSoundsAtOnceAndLeavesForThePrintMenu) {
  PrintMenuRun s;
  s.run.console.Key("?").Key("q");
  s.RunFrom(Next::PrintMenu);
  EXPECT_EQ(s.run.console.sounds, std::vector<std::string>{"tone 2000 2"});
  EXPECT_EQ(s.run.Text(11, 21, 40), kTitle);
  EXPECT_EQ(s.run.Text(21, 23, 38), std::string(38, ' '));  // window drawn again
}

TEST(PrintMenu, FlightLogWithEmptyData) {
  PrintMenuRun s;
  s.run.console.Key("1");
  s.RunFrom(Next::PrintMenu);
  const ProgramRun& run = s.run;
  EXPECT_EQ(run.Text(6, 1, 27), "       WAYPOINT TO WAYPOINT");
  EXPECT_EQ(run.Text(7, 1, 4), "  |=");
  // TAS 0, an empty ground-speed text in its four columns.
  EXPECT_EQ(run.Text(8, 1, 37), "     TAS - 0  GS - " + std::string(12, ' ') + "Totals");
  EXPECT_EQ(run.Text(9, 1, 4), "  |=");
  EXPECT_EQ(run.Text(10, 1, 12), "   WARNING -");
  EXPECT_EQ(run.Text(12, 1, 15), "   Press <ENTER");
  EXPECT_EQ(run.Row(13), std::string(80, ' '));
}

TEST(PrintMenu, FlightLogWithDataThenBackToTheMainMenu) {
  PrintMenuRun s;
  RouteTables& r = s.program.state.route;
  r.waypointIdent[1] = "ORL";
  r.waypointIdent[2] = "TPA";
  r.waypointCount = 2;
  r.legTrueCourse[1] = 242;
  r.legDistance[1] = 72;
  r.legTime[1] = 41;
  r.legFuel[1] = 5.1f;
  r.logTrueAirspeed = 120;
  r.groundSpeedText = "?";
  s.run.console.Key("L");
  s.RunFrom(Next::PrintMenu);
  EXPECT_EQ(s.run.Text(8, 11, 27), "ORL   TO  TPA " + std::string(7, ' ') + "242 TC")
      << s.run.Dump();
  EXPECT_EQ(s.run.Text(13, 6, 20), "TAS - 120  GS - ?   ");

  s.run.console.Key("L").Key("\r");
  s.RunFrom(Next::PrintMenu);
  EXPECT_EQ(s.run.Text(3, 35, 11), "Q E L V O R");  // the full main menu
}

}  // namespace
}  // namespace qelvor::testing
