// The waits and standard notices shared by the programs.

#include <gtest/gtest.h>

#include "shell/input.h"
#include "shell/line_entry.h"
#include "support/program_run.h"

namespace qelvor::testing {
namespace {

class InputTest : public ::testing::Test, protected ShellRun {
 protected:
  InputTest() : ShellRun(true) { config.mouseFlag = "Y"; }
};

TEST_F(InputTest, KeysAreUpperCasedAndExtendedKeysPassThrough) {
  run.console.Key("q").Key(keys::kPageDown).Key("?");
  WaitKey(shell);
  EXPECT_EQ(input.key, "Q");
  WaitKey(shell);
  EXPECT_EQ(input.key, keys::kPageDown);
  WaitKey(shell);
  EXPECT_EQ(input.key, "?");
}

TEST_F(InputTest, KeyCarriesThePointerPosition) {
  run.console.MoveMouse(13, 44).Key("5");
  WaitKey(shell);
  EXPECT_EQ(input.key, "5");
  EXPECT_EQ(input.pointerRow, 13);
  EXPECT_EQ(input.pointerColumn, 44);
  EXPECT_NE(input.mousePresent, 0);
  EXPECT_FALSE(run.console.PointerShown());  // hidden once the wait is over
}

TEST_F(InputTest, PointerIsParkedAtRow21Column25WhenTheWaitStarts) {
  run.console.MoveMouse(5, 5).Key("A").Key("B");
  WaitKey(shell);
  WaitKey(shell);
  EXPECT_EQ(input.pointerRow, 21);
  EXPECT_EQ(input.pointerColumn, 25);
}

TEST_F(InputTest, ClicksEndTheWait) {
  run.console.Click(17, 3).Click(19, 70, true);
  WaitKey(shell);
  EXPECT_EQ(input.key, "");
  EXPECT_EQ(input.leftButton, -1);
  EXPECT_EQ(input.pointerRow, 17);
  WaitKey(shell);
  EXPECT_EQ(input.key, "\r");  // right button reads as Enter
  EXPECT_EQ(input.rightButton, -1);
  EXPECT_EQ(input.pointerRow, 19);
}

TEST_F(InputTest, HeldLeftButtonEndsTheNextWaitAtOnceAtTheParkedPointer) {
  run.console.HoldLeft(12, 30);
  WaitKey(shell);
  EXPECT_EQ(input.pointerRow, 12);
  WaitKey(shell);  // still held: no further script needed
  EXPECT_EQ(input.leftButton, -1);
  EXPECT_EQ(input.pointerRow, 21);
  EXPECT_EQ(input.pointerColumn, 25);
}

TEST_F(InputTest, WithoutTheMouseFlagOnlyKeysCount) {
  config.mouseFlag = "y";  // exact comparison: lower case is keyboard only
  run.console.Click(12, 3).Key("7");
  WaitKey(shell);
  EXPECT_EQ(input.key, "7");
  EXPECT_EQ(input.pointerRow, 0);
  EXPECT_EQ(input.mousePresent, 0);
}

TEST_F(InputTest, MouseFlagWithoutDriverUsesTheKeyboard) {
  ProgramRun noMouse(false);
  Shell s{noMouse.platform, config, input};
  noMouse.console.Key("k");
  WaitKey(s);
  EXPECT_EQ(input.key, "K");
  EXPECT_EQ(input.mousePresent, 0);
}

TEST_F(InputTest, WaitAnyKeyKeepsTheCaseAndIgnoresTheMouse) {
  run.console.Click(3, 3).Key("a");
  WaitAnyKey(shell);
  EXPECT_EQ(input.key, "a");
}

TEST_F(InputTest, PauseLastsItsPollsAsleepAndAKeyEndsIt) {
  using std::chrono::microseconds;
  for (const auto& [limit, length] :
       {std::pair{2000, microseconds{999500}}, std::pair{30000, microseconds{14999500}}}) {
    run.console.polls = 0;
    run.console.waited = microseconds{0};
    PauseForKey(shell, limit);
    EXPECT_EQ(run.console.waited, length) << limit;
    EXPECT_LE(run.console.polls, 2) << limit;  // asleep, not polling
    EXPECT_EQ(input.key, "");
  }
  run.console.waited = microseconds{0};
  run.console.KeyDuringPause("x");
  PauseForKey(shell, 2000);
  EXPECT_EQ(input.key, "x");
  EXPECT_EQ(run.console.waited, microseconds{0});
}

TEST_F(InputTest, AClickOverBeforeTheWaitDoesNotEndIt) {
  run.console.Click(3, 3).Key("a").Key("7");
  WaitAnyKey(shell);  // reads the click, which no wait for the mouse saw
  WaitKey(shell);
  EXPECT_EQ(input.key, "7");
  EXPECT_EQ(input.leftButton, 0);
}

TEST_F(InputTest, WaitsAgainAfterAHeldButtonMoveOnOnceItIsLetGo) {
  // A screen that beeps and waits again at a click: the press ends one wait,
  // the button still held the next, and after the release only the key
  // counts.
  run.console.HoldLeft(12, 30).ReleaseLeft().Key("q");
  int waits = 0;
  do {
    WaitKey(shell);
    ++waits;
  } while (input.key.empty() && waits < 10);
  EXPECT_EQ(input.key, "Q");
  EXPECT_EQ(input.leftButton, 0);
  EXPECT_EQ(waits, 3);
}

TEST_F(InputTest, NotifyInvalidKeyRepairsRow22EvenWithoutAMenu) {
  NotifyInvalidKey(shell);
  std::string line;
  for (int i = 0; i < 24; ++i) line += "═";
  EXPECT_EQ(run.Text(22, 22, 24), line);
  EXPECT_EQ(run.Text(22, 46, 13), "[ F1 = Help ]");
  EXPECT_EQ(run.Text(22, 59, 1), " ");
  EXPECT_EQ(run.screen().CurrentAttribute(), MakeAttribute(config.textColor, config.backgroundColor));
}

TEST_F(InputTest, NotAvailableScreenAndRowHelpers) {
  run.console.Key("x");
  ShowNotAvailable(shell);
  EXPECT_EQ(run.Text(10, 25, 28), "This selection not available");
  EXPECT_EQ(run.Text(8, 10, 1), "╔");
  EXPECT_EQ(run.Text(25, 23, 35), "Press any key to continue or <Q>uit");
  EXPECT_EQ(run.Attr(25, 23), MakeAttribute(config.highlightColor, config.backgroundColor));
  ShowAnyKeyLine(shell);
  EXPECT_EQ(run.Text(25, 1, 49), std::string(30, ' ') + "Any Key to Continue");
  BlankRow(shell, 25);
  EXPECT_EQ(run.Text(25, 1, 79), std::string(79, ' '));
}

struct EntryCase {
  const char* typed;
  bool redo;
  float value;
};

TEST_F(InputTest, NumberEntryRedoesWhatIsNotANumber) {
  const EntryCase cases[] = {{"120", false, 120.0f}, {"", false, 0.0f}, {" -8.5 ", false, -8.5f},
                             {"abc", true, 0.0f},    {"1,2", true, 0.0f}};
  for (const EntryCase& k : cases) {
    run.screen().Clear();
    run.console.Line(k.typed);
    if (k.redo) run.console.Line("7");
    run.screen().Locate(5, 10);
    const float value = EnterNumber(shell, "Speed? ");
    EXPECT_EQ(value, k.redo ? 7.0f : k.value) << k.typed;
    EXPECT_EQ(run.Text(6, 1, 15) == "Redo from start", k.redo) << k.typed << run.Dump();
    if (k.redo) {
      EXPECT_EQ(run.Text(7, 1, 8), "Speed? 7");
    }
  }
}

TEST_F(InputTest, TextEntryRefusesACommaAndLineEntryKeepsIt) {
  run.console.Line("  ORL  ").Line("A,B").Line("AB").Line("A, B ");
  EXPECT_EQ(EnterText(shell), "ORL");
  EXPECT_EQ(EnterText(shell), "AB");
  EXPECT_NE(run.screen().ToString().find("Redo from start"), std::string::npos);
  EXPECT_EQ(EnterLine(shell), "A, B ");
}

TEST_F(InputTest, BackspaceAndEscEditTheLine) {
  run.screen().Locate(3, 5);
  run.console.Type("ABC").Key("\b").Type("D").Key("\r");
  EXPECT_EQ(ReadTypedLine(shell), "ABD");
  EXPECT_EQ(run.Text(3, 5, 4), "ABD ");
  EXPECT_EQ(run.screen().CursorRow(), 4);
  run.console.Type("XYZ").Key("\x1b").Type("Q").Key("\r");
  EXPECT_EQ(ReadTypedLine(shell), "Q");
}

}  // namespace
}  // namespace qelvor::testing
