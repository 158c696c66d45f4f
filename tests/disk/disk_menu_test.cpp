// The disk menu: its window over the main menu, the choice table with keys
// and clicks, help, and where each item leads; the sort's screens and its
// restart after a failure.

#include "disk/disk_menu.h"

#include <gtest/gtest.h>

#include "disk_run.h"

namespace qelvor::testing {
namespace {

const std::string kTitle = "      D I S K  O P E R A T I O N S      ";

TEST(DiskMenu, FromMainMenuItem7OverTheMenuScreen) {
  ProgramRun run;
  run.WriteConfiguration();
  run.console.Key(" ").Key(" ").Key("7");
  EXPECT_FALSE(run.RunMain());
  const Configuration c = TestConfiguration();
  EXPECT_EQ(run.Text(3, 35, 11), "Q E L V O R");  // drawn over the main menu
  EXPECT_EQ(run.Text(11, 21, 40), kTitle);
  const char* items[] = {
      "   [1]  <V>iew Waypoints in Database",   "   [2]  <R>etrieve/Delete a Flight Log",
      "   [3]  <S>ave Flight Log to Disk",      "   [4]  Sort <W>aypoints in Database",
      "   [5]  Enter <D>efaults for Flight Plan", "   [6]  <P>rogram Setup and Colors",
      "   [7]  <E>XIT to DOS and Return",       "   [8]  Return to Main Menu <ESC>"};
  for (int i = 0; i < 8; ++i) {
    const std::string item = items[i];
    EXPECT_EQ(run.Text(13 + i, 21, static_cast<int>(item.size())), item);
  }
  EXPECT_EQ(run.Text(22, 46, 13), "[ F1 = Help ]");
  EXPECT_EQ(run.Attr(13, 24), MakeAttribute(c.menuTextColor, c.menuBackgroundColor));
  EXPECT_EQ(run.Attr(9, 19), MakeAttribute(c.menuHighlightColor, c.menuBackgroundColor));
  EXPECT_EQ(run.Text(23, 21, 18), " Select a number: ");
  EXPECT_EQ(run.Attr(23, 21), MakeAttribute(c.highlightColor, 0));
}

TEST(DiskMenu, ChoicesByKeyAndRow) {
  struct Case {
    const char* what;
    std::function<void(ScriptedConsole&)> choose;
    Next place;
  };
  const Case cases[] = {
      {"V", [](ScriptedConsole& c) { c.Key("v"); }, Next::LogEntryPrompt},
      {"row 14", [](ScriptedConsole& c) { c.Click(14, 70); }, Next::MainMenuFull},
      {"4", [](ScriptedConsole& c) { c.Key("4"); }, Next::SortDatabase},
      {"W", [](ScriptedConsole& c) { c.Key("w"); }, Next::SortDatabase},
      {"5", [](ScriptedConsole& c) { c.Key("5"); }, Next::FlightPlanDefaults},
      {"row 17", [](ScriptedConsole& c) { c.Click(17, 22); }, Next::FlightPlanDefaults},
      {"P", [](ScriptedConsole& c) { c.Key("p"); }, Next::SetupProgram},
      {"E", [](ScriptedConsole& c) { c.Key("e"); }, Next::CommandShell},
      {"row 19", [](ScriptedConsole& c) { c.Click(19, 40); }, Next::CommandShell},
      {"8", [](ScriptedConsole& c) { c.Key("8"); }, Next::MainMenuWindow},
      {"Esc", [](ScriptedConsole& c) { c.Key(keys::kEsc); }, Next::MainMenuWindow},
      {"row 20", [](ScriptedConsole& c) { c.Click(20, 30); }, Next::MainMenuWindow},
  };
  for (const Case& c : cases) {
    DiskRun d(true);
    c.choose(d.run.console);
    // The listing's and the retrieval's "Q" answers end those items at once.
    d.run.console.Line("q");
    EXPECT_TRUE(d.RunUntil(c.place, Next::DiskMenu)) << c.what << "\n" << d.run.Dump();
    EXPECT_EQ(d.program.state.sectionKey, SectionKey::DiskMenu) << c.what;
  }
}

TEST(DiskMenu, InvalidKeyBeepsAndWaitsHelpComesBack) {
  DiskRun d;
  d.run.console.Key("9");
  d.RunFrom(Next::DiskMenu);
  EXPECT_EQ(d.run.console.beeps, 1);
  EXPECT_EQ(d.run.Text(11, 21, 40), kTitle);

  DiskRun h;
  h.run.console.Key(keys::kF1);
  h.RunFrom(Next::DiskMenu);
  // The disk page of the help file over the menu window.
  EXPECT_EQ(h.run.Text(10, 20, 23), "   DISK OPERATIONS MENU") << h.run.Dump();
  h.run.console.Key(keys::kF1).Key("q");
  h.RunFrom(Next::DiskMenu);
  EXPECT_EQ(h.run.Text(11, 21, 40), kTitle) << h.run.Dump();
}

TEST(DiskMenu, ItemFiveOpensTheFlightPlanDefaults) {
  DiskRun d;
  d.run.console.Key("5");
  d.RunFrom(Next::DiskMenu);
  EXPECT_EQ(d.run.Text(5, 22, 37), "You need not respond to all questions") << d.run.Dump();
}

TEST(DiskMenu, SetupAndShellComeBackToTheMenu) {
  DiskRun d;
  d.run.console.Key("6").Key("7");
  d.RunFrom(Next::DiskMenu);
  EXPECT_EQ(d.run.commands.commands, (std::vector<std::string>{"QELSETUP", "<shell>"}));
  EXPECT_EQ(d.run.Text(11, 21, 40), kTitle);
}

TEST(SortScreen, SortsConfirmsAndComesBack) {
  DiskRun d;
  d.program.state.listingCopyOf = "FL.FIL";
  d.run.console.Key("4").Line("fl");
  std::string fileWhenShown;
  d.run.console.onPresent = [&] { fileWhenShown = d.run.Read("FL.FIL"); };
  d.RunFrom(Next::DiskMenu);
  // Both notices were on the terminal before the sort touched the file.
  EXPECT_TRUE(d.run.Presented("Sorting waypoints in the file fl.FIL"));
  EXPECT_TRUE(d.run.Presented("* Please Wait *"));
  EXPECT_EQ(fileWhenShown, DiskFixture("FL.FIL"));
  EXPECT_EQ(d.program.state.sectionKey, SectionKey::SortDbase);
  EXPECT_EQ(d.run.Text(5, 17, 47), "Enter the two letter abbreviation for the State");
  EXPECT_EQ(d.run.Text(6, 20, 41), "File that you wish to alphabetically Sort");
  EXPECT_EQ(d.run.Text(8, 30, 22), "State or <Q>uit  >  fl");
  EXPECT_EQ(d.run.Attr(8, 50), d.HighlightAttr());
  EXPECT_EQ(d.run.Text(10, 23, 36), "Sorting waypoints in the file fl.FIL");
  EXPECT_EQ(d.run.Text(15, 32, 17), "* Sort Complete *");
  EXPECT_EQ(d.run.Text(17, 31, 19), "Any key to continue");
  EXPECT_EQ(d.run.Attr(15, 32), d.TextAttr());
  EXPECT_EQ(d.program.state.listingCopyOf, "");
  EXPECT_EQ(d.run.Read("FL.FIL").substr(0, 4), "DAB,");  // DAYTONA BEACH first

  DiskRun k;
  k.run.console.Line("FL").Key("x");
  EXPECT_TRUE(k.RunUntil(Next::DiskMenu, Next::SortDatabase));
}

TEST(SortScreen, MissingStateIsNotFound) {
  DiskRun d;
  d.run.console.Line("ZZ");
  d.RunFrom(Next::SortDatabase);
  EXPECT_EQ(d.run.Text(12, 19, 42), "The file you tried to access was not found") << d.run.Dump();
}

TEST(SortScreen, FailureStartsTheSortAgainAndQGoesToTheMainMenu) {
  DiskRun d;
  d.run.Write("XX.FIL", "");
  // An empty file: the bad-file-name notice and the error page take a key each.
  d.run.console.Line("xx").Key(" ").Key(" ");
  d.RunFrom(Next::SortDatabase);
  EXPECT_EQ(d.run.Text(5, 17, 47), "Enter the two letter abbreviation for the State")
      << d.run.Dump();
  d.run.console.Line("q");
  EXPECT_TRUE(d.RunUntil(Next::MainMenuFull, Next::SortDatabase));
}

}  // namespace
}  // namespace qelvor::testing
