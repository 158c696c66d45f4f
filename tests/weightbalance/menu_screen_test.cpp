// The start of the weight-and-balance program, its menu screen, the
// choices by key and by click, help, invalid keys and the exit.

#include "weightbalance/menu_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "weightbalance/weight_balance_run.h"

namespace qelvor::testing {
namespace {

TEST(WeightBalanceStart, WithoutConfigurationOnlyTheMessageAndTheEnd) {
  ProgramRun run;
  run.console.Key("1");
  // Ends without waiting, a failure to whoever started it.
  EXPECT_EQ(RunWeightBalanceProgram(run.platform), 1);
  EXPECT_FALSE(run.console.ScriptDone());
  EXPECT_EQ(run.Text(10, 17, 49), "You Must Run QELSETUP.EXE before executing MOSTRA");
  for (int row = 1; row <= 25; ++row) {
    if (row == 10) continue;
    EXPECT_EQ(run.Text(row, 1, 80), std::string(80, ' ')) << row;
  }
  EXPECT_FALSE(run.Exists("AC.DAT"));
}

TEST(WeightBalanceStart, ShortConfigurationIsReportedThenTheMenu) {
  for (const bool secondKey : {false, true}) {
    WbRun wb;
    wb.run.Write("QELVOR.PRO", "7,1,14\r\n");
    wb.Key(" ");  // ends the "This selection not available" wait
    if (secondKey) wb.Key(" ");
    EXPECT_FALSE(wb.Run());
    if (secondKey) {
      EXPECT_EQ(wb.Text(7, 22, 18), "MOSTRA Version 1.0");
      continue;
    }
    EXPECT_EQ(wb.Text(10, 25, 28), "This selection not available");
    EXPECT_EQ(wb.Text(25, 1, 80), std::string(80, ' '));  // no prompt line
    EXPECT_EQ(wb.Text(14, 12, 59), "Please consult your documentation to remedy this error: 62 ");
    EXPECT_EQ(wb.Text(16, 30, 19), "Any key to continue");
  }
}

TEST(WeightBalanceMenu, ScreenTextsAndColours) {
  WbRun wb;
  EXPECT_FALSE(wb.Run());
  const Configuration& c = wb.colors;
  EXPECT_EQ(wb.Text(7, 22, 18), "MOSTRA Version 1.0");
  EXPECT_EQ(wb.Attr(7, 22), wb.Pair(c.textColor, c.backgroundColor));
  EXPECT_EQ(wb.Text(9, 19, 1), "╒");  // the menu window, frame style 4
  EXPECT_EQ(wb.Attr(9, 19), wb.Pair(c.menuHighlightColor, c.menuBackgroundColor));
  const std::pair<int, std::string> lines[] = {
      {10, std::string(39, ' ')},
      {11, "    CALCULATE WEIGHT AND BALANCE       "},
      {12, std::string(39, ' ')},
      {13, "   [1] <E>nter new aircraft data"},
      {14, "   [2] <R>etrieve aircraft from disk"},
      {15, "   [3] <D>elete aircraft from disk"},
      {16, "   [4]  Delete all <A>ircraft"},
      {17, "   [5]  E<x>it to main menu <ESC>"},
  };
  for (const auto& [row, text] : lines) {
    EXPECT_EQ(wb.Text(row, 23, static_cast<int>(text.size())), text) << row;
    EXPECT_EQ(wb.Attr(row, 24), wb.Pair(c.menuTextColor, c.menuBackgroundColor)) << row;
  }
  EXPECT_EQ(wb.Text(22, 46, 13), "[ F1 = Help ]");
  EXPECT_EQ(wb.Text(23, 21, 18), " Select a number: ");
  EXPECT_EQ(wb.Attr(23, 21), wb.Pair(c.highlightColor, 0));
  EXPECT_EQ(wb.run.screen().CurrentAttribute(), wb.Pair(c.textColor, c.backgroundColor));
}

// What the screen shows once a choice has been taken.
struct Landing {
  int row, column;
  std::string text;
};
const Landing kEntry{2, 24, "Make all weight entries in pounds"};
const Landing kRetrieve{23, 5, "Select the Record Number or any blank record for a New Entry :"};
const Landing kDelete{23, 5, "Select the Record Number of the aircraft to be deleted       :"};
const Landing kDeleteAll{17, 22, "Do you wish to continue <Y>es or <N>o?"};
const Landing kHelp{10, 23, "WEIGHT AND BALANCE MENU             1/3"};

TEST(WeightBalanceMenu, KeysChooseTheirItemsInEitherCase) {
  const std::pair<std::string, const Landing*> cases[] = {
      {"1", &kEntry},     {"e", &kEntry},     {"E", &kEntry},
      {"2", &kRetrieve},  {"r", &kRetrieve},  {"3", &kDelete},
      {"d", &kDelete},    {"4", &kDeleteAll}, {"a", &kDeleteAll},
      {"?", &kHelp},      {"/", &kHelp},      {keys::kF1, &kHelp},
  };
  for (const auto& [key, landing] : cases) {
    SCOPED_TRACE(key);
    WbRun wb;
    wb.Key(key);
    EXPECT_FALSE(wb.Run());
    EXPECT_EQ(wb.Text(landing->row, landing->column, static_cast<int>(landing->text.size())),
              landing->text);
  }
}

TEST(WeightBalanceMenu, ExitEndsAtOnceWithoutAClosingScreen) {
  for (const std::string& key : std::vector<std::string>{"5", "x", "X", keys::kEsc}) {
    SCOPED_TRACE(key);
    WbRun wb;
    wb.Key(key);
    EXPECT_TRUE(wb.Run());
    EXPECT_EQ(wb.Text(7, 22, 18), "MOSTRA Version 1.0");  // the menu stays
    EXPECT_FALSE(wb.run.Exists("AC.DAT"));
  }
}

TEST(WeightBalanceMenu, ClicksChooseByRowInAnyColumn) {
  Configuration c = TestConfiguration();
  c.mouseFlag = "Y";
  const std::pair<int, const Landing*> cases[] = {
      {13, &kEntry}, {14, &kRetrieve}, {15, &kDelete}, {16, &kDeleteAll}, {22, &kHelp}};
  for (const auto& [row, landing] : cases) {
    SCOPED_TRACE(row);
    WbRun wb(c, true);
    wb.run.console.Click(row, 3);
    EXPECT_FALSE(wb.Run());
    EXPECT_EQ(wb.Text(landing->row, landing->column, static_cast<int>(landing->text.size())),
              landing->text);
  }
  WbRun exits(c, true);
  exits.run.console.Click(17, 70);
  EXPECT_TRUE(exits.Run());
}

TEST(WeightBalanceMenu, InvalidKeyBeepsAndShowsTheNotice) {
  WbRun wb;
  wb.Key("z");
  EXPECT_FALSE(wb.Run());
  EXPECT_EQ(wb.run.console.beeps, 1);
  EXPECT_GT(wb.run.console.polls, 0);  // the notice's pause ran
  EXPECT_EQ(wb.Text(22, 46, 13), "[ F1 = Help ]");  // the frame line restored
  WbRun again;
  again.Key("6").Key(keys::kEnter).Key("1");
  EXPECT_FALSE(again.Run());
  EXPECT_EQ(again.run.console.beeps, 2);
  EXPECT_EQ(again.Text(2, 24, 33), "Make all weight entries in pounds");
}

TEST(WeightBalanceMenu, HelpPagesThroughItsRangeThenTheMenuAgain) {
  WbRun last;
  last.Key(keys::kF1).Key(keys::kPageDown).Key(keys::kPageDown);
  EXPECT_FALSE(last.Run());
  EXPECT_EQ(last.Text(10, 23, 40), "WEIGHT AND BALANCE REPORT           3/3│");
  EXPECT_EQ(last.Text(21, 23, 13), "  End of Help");
  EXPECT_EQ(last.run.console.sounds, std::vector<std::string>{"tone 2000 2"});

  WbRun back;
  back.Key("?").Key(keys::kPageDown).Key(keys::kPageDown).Key(keys::kPageUp);
  EXPECT_FALSE(back.Run());
  EXPECT_EQ(back.Text(10, 23, 40), "AIRCRAFT DATA ENTRY                 2/3│");

  WbRun leave;
  leave.Key("/").Key("q");
  EXPECT_FALSE(leave.Run());
  EXPECT_EQ(leave.Text(7, 22, 18), "MOSTRA Version 1.0");  // the menu screen in full
  EXPECT_EQ(leave.Text(13, 23, 32), "   [1] <E>nter new aircraft data");
  EXPECT_EQ(leave.Text(20, 21, 40), std::string(40, ' '));  // no help ruler
}

}  // namespace
}  // namespace qelvor::testing
