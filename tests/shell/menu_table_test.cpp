// The one routine every menu and question waits through: which item a key
// or the pointer picks, what a refused key does, and the pager built on it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/menu_table.h"
#include "shell/pager.h"
#include "support/program_run.h"

namespace qelvor::testing {
namespace {

enum class Pick { Yes, No, Quit, Help, Save, Exit };

// Rows 18 and 19 as in a question, a click-only area, an area of one
// column on every row, and an extended key.
constexpr MenuItem<Pick> kTable[] = {
    {"N", 19, Pick::No},
    {"Y", 18, Pick::Yes},
    {"Q\x1b", kNoPointerArea, Pick::Quit},
    {"", kNoPointerArea, Pick::Help, scan_codes::kF1},
    {"\r", {kAnyRow, 58, 58}, Pick::Save},
    {"", {23, 1, 39, true}, Pick::Exit},
};

struct MatchCase {
  const char* what;
  std::string key;
  int row;
  int column;
  bool left;
  std::optional<Pick> expected;
};

const MatchCase kMatchCases[] = {
    {"a key of the table", "Y", 0, 0, false, Pick::Yes},
    {"Esc among an item's keys", "\x1b", 0, 0, false, Pick::Quit},
    {"Enter among an item's keys", "\r", 0, 0, false, Pick::Save},
    {"keys are compared upper-cased only", "y", 0, 0, false, std::nullopt},
    {"an earlier item's row beats a later item's key", "Y", 19, 30, false, Pick::No},
    {"a later item's key beats no row", "Q", 21, 25, false, Pick::Quit},
    {"a click on an item's row", "", 18, 70, true, Pick::Yes},
    {"a pointer resting on a row counts", "X", 18, 2, false, Pick::Yes},
    {"no pointer never matches a keys-only item", "", 0, 0, false, std::nullopt},
    {"the extended key of an item", keys::kF1, 0, 0, false, Pick::Help},
    {"another extended key", keys::kPageUp, 0, 0, false, std::nullopt},
    {"an extended key is not its second character", keys::kPageDown, 0, 0, false,
     std::nullopt},
    {"a column on any row", "", 3, 58, true, Pick::Save},
    {"the column beside it", "", 3, 57, true, std::nullopt},
    {"a click-only area clicked at its last column", "", 23, 39, true, Pick::Exit},
    {"a click-only area past its last column", "", 23, 40, true, std::nullopt},
    {"a click-only area with the pointer only resting", "X", 23, 10, false, std::nullopt},
    {"a click-only area on another row", "", 22, 10, true, std::nullopt},
};

TEST(MatchMenuTest, KeysAndPointerAreasInTableOrder) {
  for (const MatchCase& c : kMatchCases) {
    InputState in;
    in.key = c.key;
    in.pointerRow = static_cast<std::int16_t>(c.row);
    in.pointerColumn = static_cast<std::int16_t>(c.column);
    in.leftButton = c.left ? std::int16_t{-1} : std::int16_t{0};
    EXPECT_EQ(MatchMenu<Pick>(kTable, in), c.expected) << c.what;
  }
}

TEST(MatchMenuTest, ScanCodesNameTheExtendedKeys) {
  const std::pair<std::string, char> named[] = {{keys::kF1, scan_codes::kF1},
                                                {keys::kPageUp, scan_codes::kPageUp},
                                                {keys::kPageDown, scan_codes::kPageDown}};
  for (const auto& [key, code] : named) EXPECT_EQ(key, std::string({'\0', code}));
}

class ChoiceWaitTest : public ::testing::Test, protected ShellRun {
 protected:
  ChoiceWaitTest() : ShellRun(true) { config.mouseFlag = "Y"; }
};

constexpr MenuItem<Pick> kQuestion[] = {{"Y", kNoPointerArea, Pick::Yes},
                                        {"N\x1b", kNoPointerArea, Pick::No}};

TEST_F(ChoiceWaitTest, RefusedKeysAndClicksBeepUntilAnItemIsChosen) {
  struct Case {
    Refused refused;
    bool noticePauses;
  };
  for (const Case c : {Case{Refused::Beep, false}, Case{Refused::BeepWithNotice, true}}) {
    run.console.beeps = 0;
    run.console.waited = {};
    run.console.Key("X").Click(5, 5).Key(keys::kF1).Key("n");
    EXPECT_EQ(WaitForChoice<Pick>(shell, kQuestion, c.refused), Pick::No);
    EXPECT_EQ(run.console.beeps, 3);
    EXPECT_TRUE(run.console.ScriptDone());
    // Each notice stands for its pause; a click's release takes far less.
    EXPECT_EQ(run.console.waited >= 3 * 1999 * kPollDuration, c.noticePauses);
  }
}

TEST_F(ChoiceWaitTest, TheNoticeStandsOnTheFrameAndTheFrameComesBack) {
  run.console.Key("X").KeyDuringPause("?").Key("Y");
  EXPECT_EQ(WaitForChoice<Pick>(shell, kQuestion, Refused::BeepWithNotice), Pick::Yes);
  // The key typed during the pause ended it and chose nothing.
  EXPECT_EQ(run.console.beeps, 1);
  EXPECT_EQ(run.Text(22, 46, 13), "[ F1 = Help ]");
  EXPECT_EQ(run.Text(22, 25, 1), "═");
}

TEST_F(ChoiceWaitTest, AQuestionAskedOnceTakesAnyOtherAnswerSilently) {
  constexpr MenuItem<bool> kYes[] = {{"Y", {23, 1, 39, true}, true}};
  struct Case {
    const char* what;
    bool click;
    std::string key;
    int row, column;
    bool expected;
  };
  const Case cases[] = {
      {"Y", false, "y", 0, 0, true},
      {"another key", false, "X", 0, 0, false},
      {"Enter", false, "\r", 0, 0, false},
      {"a click on the yes", true, "", 23, 30, true},
      {"a click past it", true, "", 23, 45, false},
  };
  for (const Case& c : cases) {
    if (c.click)
      run.console.Click(c.row, c.column);
    else
      run.console.Key(c.key);
    run.console.Key("Z");  // left for the next wait
    EXPECT_EQ(WaitForAnswer<bool>(shell, kYes, false), c.expected) << c.what;
    EXPECT_EQ(run.console.beeps, 0) << c.what;
    EXPECT_FALSE(run.console.ScriptDone()) << c.what;
    WaitKey(shell);
  }
}

TEST_F(ChoiceWaitTest, AMenuTakesF1AsHelpAfterItsItems) {
  constexpr MenuItem<Pick> kMenu[] = {{"Y", 13, Pick::Yes}, {"N", 14, Pick::No}};
  run.console.Key(keys::kF1);
  EXPECT_EQ(WaitForMenuChoice<Pick>(shell, kMenu, Pick::Help), Pick::Help);
  // F1 pressed with the pointer resting on an item's row is that item.
  run.console.MoveMouse(14, 40).Key(keys::kF1);
  EXPECT_EQ(WaitForMenuChoice<Pick>(shell, kMenu, Pick::Help), Pick::No);
  EXPECT_EQ(run.console.beeps, 0);
}

class PagerTest : public ::testing::Test, protected ShellRun {
 protected:
  PagerTest() : ShellRun(true) { config.mouseFlag = "Y"; }
};

TEST_F(PagerTest, KeysTurnPagesAndOthersBeep) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;  // "click" for a left click
    std::string turns;              // B back, F forward, in order
    int beeps;
  };
  const Case cases[] = {
      {"Q at once", {"q"}, "", 0},
      {"Esc at once", {"\x1b"}, "", 0},
      {"the turning keys",
       {keys::kPageDown, "\r", keys::kPageUp, keys::kPageDown, "Q"},
       "FFBF",
       0},
      {"others beep and draw nothing",
       {"X", "click", keys::kF1, keys::kPageDown, "\x1b"},
       "F",
       3},
  };
  for (const Case& c : cases) {
    run.console.beeps = 0;
    for (const std::string& key : c.keys) {
      if (key == "click")
        run.console.Click(10, 10);
      else
        run.console.Key(key);
    }
    int draws = 0;
    std::string turns;
    RunPager(
        shell, [&] { ++draws; },
        [&](PageTurn turn) { turns += turn == PageTurn::Back ? 'B' : 'F'; });
    EXPECT_EQ(turns, c.turns) << c.what;
    EXPECT_EQ(draws, static_cast<int>(c.turns.size()) + 1) << c.what;
    EXPECT_EQ(run.console.beeps, c.beeps) << c.what;
    EXPECT_TRUE(run.console.ScriptDone()) << c.what;
  }
}

}  // namespace
}  // namespace qelvor::testing
