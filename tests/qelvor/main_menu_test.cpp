// Start-up, title and warning screens, the main menu and its choice table.

#include <gtest/gtest.h>

#include <ostream>

#include <cctype>

#include "qelvor/main_menu.h"
#include "qelvor/sections.h"
#include "support/program_run.h"

namespace qelvor::testing {
namespace {

const std::string kWarningKey = " ";

class MainMenuTest : public ::testing::Test {
 protected:
  explicit MainMenuTest(bool mouse = false) : run(mouse) {
    run.WriteConfiguration();
    run.InstallHelpFile();
  }
  // Past the title (its pause ends on its own) and the warning screen.
  void ToMenu() { run.console.Key(kWarningKey); }
  ProgramRun run;
};

TEST_F(MainMenuTest, MissingConfigurationStopsWithTheMessage) {
  ProgramRun bare;
  EXPECT_TRUE(bare.RunMain());
  EXPECT_EQ(bare.Text(10, 17, 49), "You Must Run QELSETUP.EXE before executing QELVOR");
  EXPECT_EQ(bare.Row(1), std::string(80, ' '));
  // A failure to whoever started it: the stop answered 0, as an exit from
  // the menu does.
  ProgramRun stopped;
  EXPECT_EQ(RunMainProgram(stopped.platform), 1);
  run.console.Key(" ").Key("9").Key("y");
  EXPECT_EQ(RunMainProgram(run.platform), 0);
}

TEST_F(MainMenuTest, StartRemovesWhatKilledWritesLeft) {
  run.Write(".QELVOR-k1ll3d-QELVOR.PRO", "half a configuration");
  run.Write(".QELVOR-k1ll3d", "half a flight log");
  EXPECT_FALSE(run.RunMain());
  EXPECT_FALSE(run.Exists(".QELVOR-k1ll3d-QELVOR.PRO"));
  EXPECT_FALSE(run.Exists(".QELVOR-k1ll3d"));
  EXPECT_TRUE(run.Exists("QELVOR.PRO"));
}

TEST_F(MainMenuTest, TitleScreenShowsBlockLettersVersionAndBox) {
  MainProgram program(run.platform);
  ASSERT_TRUE(ReadConfiguration(program));
  ShowTitleScreen(program);
  const Configuration c = TestConfiguration();
  // The title stays for 29,999 keyboard polls' time, asleep.
  EXPECT_EQ(run.console.waited, 29999 * kPollDuration);
  EXPECT_LE(run.console.polls, 2);
  // Six letters of 8 columns from column 8, three blank columns apart.
  for (int row = 5; row <= 9; ++row) {
    EXPECT_EQ(run.Text(row, 1, 7), "       ") << row;
    EXPECT_EQ(run.Text(row, 71, 10), "          ") << row;
    for (int gap : {16, 27, 38, 49, 60})
      EXPECT_EQ(run.Text(row, gap, 3), "   ") << row << " " << gap;
  }
  EXPECT_EQ(run.Text(5, 8, 8), " ██████ ");
  EXPECT_EQ(run.Text(9, 19, 8), "████████");
  EXPECT_EQ(run.Attr(5, 9), MakeAttribute(c.highlightColor, c.backgroundColor));
  EXPECT_EQ(run.Text(15, 15, 1), "╔");
  EXPECT_EQ(run.Text(23, 65, 1), "╝");
  EXPECT_EQ(run.Attr(15, 15), MakeAttribute(c.textColor, c.backgroundColor));
  EXPECT_EQ(run.Text(17, 24, 11), "Version 3.0");
  EXPECT_EQ(run.Text(21, 26, 28), "Compiled  September 14, 1989");
  EXPECT_EQ(run.Attr(17, 24), MakeAttribute(c.menuHighlightColor, c.backgroundColor));
}

TEST_F(MainMenuTest, WarningScreenTextsAndColours) {
  EXPECT_FALSE(run.RunMain());
  const Configuration c = TestConfiguration();
  EXPECT_EQ(run.Text(3, 22, 38), "            W A R N I N G             ");
  EXPECT_EQ(run.Attr(3, 22), MakeAttribute(c.highlightColor + 16, c.menuBackgroundColor));
  EXPECT_EQ(run.Text(4, 14, 47), "This program is designed to assist the pilot in");
  EXPECT_EQ(run.Text(16, 14, 49), "corrections are accurate within + or - 2 degrees.");
  EXPECT_EQ(run.Attr(16, 14), MakeAttribute(c.menuTextColor, c.menuBackgroundColor));
  EXPECT_EQ(run.Text(23, 36, 11), "[ ANY KEY ]");
  EXPECT_EQ(run.Text(2, 9, 1), "╒");
  EXPECT_EQ(run.Text(23, 71, 1), "╛");
}

TEST_F(MainMenuTest, FullMenuLayout) {
  ToMenu();
  EXPECT_FALSE(run.RunMain());
  const Configuration c = TestConfiguration();
  EXPECT_EQ(run.Text(3, 16, 49), std::string(19, ' ') + "Q E L V O R" + std::string(19, ' '));
  EXPECT_EQ(run.Attr(3, 35), MakeAttribute(c.menuHighlightColor, c.backgroundColor));
  EXPECT_EQ(run.Text(2, 14, 1), "╔");
  EXPECT_EQ(run.Text(5, 32, 16), "  PC VERSION 3.0");
  EXPECT_EQ(run.Text(10, 21, 41), "   12-22-2026    M E N U     14:05:09    ");
  EXPECT_EQ(run.Text(12, 26, 20), "   [1]  Flight <L>og");
  EXPECT_EQ(run.Text(20, 26, 21), "   [9]  E<x>it QELVOR");
  EXPECT_EQ(run.Text(22, 46, 13), "[ F1 = Help ]");
  EXPECT_EQ(run.Text(23, 21, 18), " Select a number: ");
  EXPECT_EQ(run.Attr(23, 21), MakeAttribute(c.highlightColor, 0));
  EXPECT_EQ(run.Text(9, 19, 1), "╒");
  EXPECT_EQ(run.Text(22, 62, 1), "╛");
  EXPECT_EQ(run.Attr(15, 17), MakeAttribute(c.menuHighlightColor, 0));  // shadow
}

struct ChoiceCase {
  const char* name;
  std::vector<std::string> keys;
  int pointerRow;  // 0: no mouse move
  const char* expectRow;
  int row;
};

// Test names show the case, not its bytes.
void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }


class MainMenuChoices : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(MainMenuChoices, LeadsWhereTheTableSays) {
  const ChoiceCase& k = GetParam();
  ProgramRun run(k.pointerRow != 0);
  Configuration c = TestConfiguration();
  if (k.pointerRow != 0) c.mouseFlag = "Y";
  run.WriteConfiguration(c);
  run.InstallHelpFile();
  run.console.Key(" ");
  if (k.pointerRow != 0) run.console.MoveMouse(k.pointerRow, 70);
  for (const std::string& key : k.keys) run.console.Key(key);
  run.RunMain();
  EXPECT_NE(run.Row(k.row).find(k.expectRow), std::string::npos) << k.name << "\n" << run.Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Table, MainMenuChoices,
    ::testing::Values(
        ChoiceCase{"digit 1", {"1"}, 0, "FLIGHT LOG", 3},
        ChoiceCase{"lower l", {"l"}, 0, "FLIGHT LOG", 3},
        ChoiceCase{"upper L", {"L"}, 0, "FLIGHT LOG", 3},
        ChoiceCase{"x exits", {"x"}, 0, "Exit Qelvor <Y>es or <N>o", 23},
        ChoiceCase{"Esc exits", {"\x1b"}, 0, "Exit Qelvor <Y>es or <N>o", 23},
        ChoiceCase{"F1 help", {keys::kF1}, 0, "<PAGE UP> - <PAGE DOWN>", 21},
        ChoiceCase{"question mark help", {"?"}, 0, "<PAGE UP> - <PAGE DOWN>", 21},
        ChoiceCase{"slash help", {"/"}, 0, "<PAGE UP> - <PAGE DOWN>", 21},
        ChoiceCase{"digit 2 winds", {"2"}, 0, "WIND CORRECTION AND GROUNDSPEED", 3},
        // An unlisted key with the pointer resting on a row picks that row.
        ChoiceCase{"Z on row 19", {"Z"}, 19, "P R I N T  M E N U", 11},
        // Rows are tested in table order: "5" with the pointer on row 13 is
        // Wind Corrections.
        ChoiceCase{"5 on row 13", {"5"}, 13, "WIND CORRECTION AND GROUNDSPEED", 3},
        ChoiceCase{"Enter on row 12", {"\r"}, 12, "FLIGHT LOG", 3}),
    [](const ::testing::TestParamInfo<ChoiceCase>& param) {
      std::string name = param.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST_F(MainMenuTest, ClickOnRow15AnyColumnRunsWeightAndBalance) {
  ProgramRun mouse(true);
  Configuration c = TestConfiguration();
  c.mouseFlag = "Y";
  mouse.WriteConfiguration(c);
  mouse.console.Key(" ").Click(15, 3);
  EXPECT_FALSE(mouse.RunMain());
  ASSERT_EQ(mouse.commands.commands.size(), 1u);
  EXPECT_EQ(mouse.commands.commands[0], "MOSTRA10");
  EXPECT_EQ(mouse.Text(10, 38, 9), "M E N U  ");  // the menu in full again
}

TEST_F(MainMenuTest, ClickOnRow22OpensHelp) {
  ProgramRun mouse(true);
  Configuration c = TestConfiguration();
  c.mouseFlag = "Y";
  mouse.WriteConfiguration(c);
  mouse.InstallHelpFile();
  mouse.console.Key(" ").Click(22, 5);
  EXPECT_FALSE(mouse.RunMain());
  EXPECT_EQ(mouse.Text(21, 23, 37), " <PAGE UP> - <PAGE DOWN>  OR  <Q>UIT ");
}

TEST_F(MainMenuTest, WithoutMouseThePointerRowIsIgnored) {
  run.console.Key(" ").MoveMouse(12, 30).Key("Z");
  EXPECT_FALSE(run.RunMain());
  EXPECT_EQ(run.console.beeps, 1);
  EXPECT_EQ(run.Text(22, 46, 13), "[ F1 = Help ]");
}

TEST_F(MainMenuTest, InvalidKeyBeepsNotifiesAndRepairsTheFrame) {
  run.console.Key(" ").Key("Z");
  EXPECT_FALSE(run.RunMain());
  EXPECT_EQ(run.console.beeps, 1);
  std::string line;
  for (int i = 0; i < 24; ++i) line += "═";
  EXPECT_EQ(run.Text(22, 22, 24), line);
  EXPECT_EQ(run.Text(22, 46, 13), "[ F1 = Help ]");
  EXPECT_EQ(run.Attr(22, 22), MakeAttribute(15, 3));
  EXPECT_EQ(run.Attr(22, 46), MakeAttribute(11, 3));
}

TEST_F(MainMenuTest, NoticeStaysUntilItsPauseEnds) {
  run.console.Key(" ").Key("Z");
  // With the script stopped inside the pause the notice would show; a key
  // typed during the pause ends it and is discarded.
  run.console.KeyDuringPause("k");
  EXPECT_FALSE(run.RunMain());
  EXPECT_EQ(run.Text(22, 46, 13), "[ F1 = Help ]");
  EXPECT_TRUE(run.console.ScriptDone());
  EXPECT_EQ(run.console.beeps, 1);
}

TEST_F(MainMenuTest, KeyDuringTitleEndsOnlyTheTitle) {
  ProgramRun title;
  title.WriteConfiguration();
  title.console.KeyDuringPause("a");
  EXPECT_FALSE(title.RunMain());
  EXPECT_EQ(title.Text(23, 36, 11), "[ ANY KEY ]");
}

TEST_F(MainMenuTest, ExitQuestionAndClosingScreen) {
  run.console.Key(" ").Key("9").Key("y");
  EXPECT_TRUE(run.RunMain());
  EXPECT_EQ(run.Text(3, 28, 27), "Thank you for using QELVOR ");
  EXPECT_EQ(run.Text(2, 15, 1), "╔");
  EXPECT_EQ(run.Text(6, 65, 1), "╝");
  EXPECT_EQ(run.Attr(3, 28), MakeAttribute(15, 0));
  EXPECT_EQ(run.screen().CursorRow(), 8);
  EXPECT_EQ(run.screen().CursorColumn(), 1);
}

TEST_F(MainMenuTest, ExitAnswerOtherThanYesRedrawsOnlyTheWindow) {
  run.console.Key(" ").Key("9").Key("n");
  EXPECT_FALSE(run.RunMain());
  EXPECT_EQ(run.Text(23, 21, 18), " Select a number: ");
  EXPECT_EQ(run.Text(3, 35, 11), "Q E L V O R");
}

TEST_F(MainMenuTest, ExitByMouseSplitsRow23AtColumn40) {
  for (const auto& [column, ends] : {std::pair{39, true}, std::pair{40, false}}) {
    ProgramRun mouse(true);
    Configuration c = TestConfiguration();
    c.mouseFlag = "Y";
    mouse.WriteConfiguration(c);
    mouse.console.Key(" ").Key("X").Click(23, column);
    EXPECT_EQ(mouse.RunMain(), ends) << "column " << column;
  }
  // A right click reads as Enter, with the pointer on the left part: yes.
  ProgramRun mouse(true);
  Configuration c = TestConfiguration();
  c.mouseFlag = "Y";
  mouse.WriteConfiguration(c);
  mouse.console.Key(" ").Key("X").Click(23, 25, true);
  EXPECT_TRUE(mouse.RunMain());
}

TEST_F(MainMenuTest, FlightLogStartScreen) {
  run.console.Key(" ").Key("1");
  run.RunMain();
  EXPECT_EQ(run.Text(25, 2, 29), "<D>= Done, <L>= List Database");
  EXPECT_EQ(run.Text(25, 65, 15), "<Q>= Quit/Abort");
  EXPECT_EQ(run.Text(3, 21, 40), "               FLIGHT LOG               ");
  EXPECT_EQ(run.Row(6),
            "      Enter three letter indentifiers: EG ORLANDO = ORL, if VOR type  VORL      ");
  EXPECT_EQ(run.Text(7, 16, 49), "Enter a two letter state identifier when prompted");
}

TEST_F(MainMenuTest, ShortConfigurationGoesThroughTheErrorPageToTheMenu) {
  run.Write("QELVOR.PRO", " 7 , 1 , 14 , 11 , 3 \r\n");
  run.console.Key("a").Key("b");
  EXPECT_FALSE(run.RunMain());
  // Not-available screen, then the error page, then the full menu with the
  // colours read so far and the rest at 0.
  EXPECT_EQ(run.Text(12, 29, 15), "[1]  Flight <L>");
  EXPECT_EQ(run.Text(3, 35, 11), "Q E L V O R");
}

TEST_F(MainMenuTest, GarbageConfigurationStillDraws) {
  run.Write("QELVOR.PRO", " 99 , -5 , abc , 300 , 12 , 77 , 9 , 7 ,y,,,,\r\n");
  run.console.Key(" ");
  EXPECT_FALSE(run.RunMain());
  EXPECT_EQ(run.Text(12, 26, 20), "   [1]  Flight <L>og");
}

}  // namespace
}  // namespace qelvor::testing
