// The setup program's start, its menu, the mouse question, saving and the
// exit question.

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/failure.h"
#include "setup/setup_run.h"

namespace qelvor::testing {
namespace {

const std::string kDefaultLine = " 7 , 0 , 15 , 7 , 0 , 15 , 4 , 3 ,N,,,,\r\n";

TEST(SetupMenu, FirstRunShowsTheMenuAndSavesTheDefaults) {
  SetupRun s;
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(s.run.Text(5, 31, 18), "QELVOR VERSION 3.0");
  EXPECT_EQ(s.run.Text(7, 30, 20), "INSTALLATION PROGRAM");
  std::string top = "╔";
  for (int i = 0; i < 29; ++i) top += "═";
  EXPECT_EQ(s.run.Text(10, 25, 31), top + "╗");
  EXPECT_EQ(s.run.Text(20, 55, 1), "╝");
  EXPECT_EQ(s.run.Attr(10, 25), MakeAttribute(15, 0));
  EXPECT_EQ(s.run.Text(13, 30, 16), "<P>rogram Colors");
  EXPECT_EQ(s.run.Text(14, 30, 15), "<M>ouse Support");
  EXPECT_EQ(s.run.Text(15, 30, 19), "<D>efault Drive/Dir");
  EXPECT_EQ(s.run.Text(16, 30, 15), "<S>ave and Exit");
  EXPECT_EQ(s.run.Text(17, 30, 17), "<E>xit - No Save ");
  EXPECT_EQ(s.run.Attr(13, 30), MakeAttribute(7, 0));
  EXPECT_FALSE(s.run.Exists("QELVOR.PRO"));  // nothing written before a save

  s.console.Key("s");
  EXPECT_FALSE(s.Run(SetupPlace::SetupMenu));
  EXPECT_EQ(s.run.Text(23, 23, 33), "Exit Qelvor Install <Y>es or <N>o");
  EXPECT_EQ(s.run.Attr(23, 23), MakeAttribute(15, 0));
  EXPECT_EQ(s.Config(), kDefaultLine);
  s.console.Key("y");
  EXPECT_TRUE(s.Run(SetupPlace::ExitQuestion));
}

TEST(SetupMenu, UnknownKeysOnlyBeepAndTheMenuStays) {
  SetupRun s;
  s.console.Key("z").Key("?").Key(keys::kF1);
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(s.console.beeps, 3);
  EXPECT_EQ(s.run.Row(22).find("Please select"), std::string::npos);
  EXPECT_EQ(s.run.Text(13, 30, 16), "<P>rogram Colors");
}

TEST(SetupMenu, ItemsByLetterAndByRow) {
  struct Case {
    const char* key;
    int clickRow;
    const char* shows;  // at row 10 or the colour menu's row 5
  };
  const Case cases[] = {
      {"p", 0, "This computer system has a color display"},
      {"", 13, "This computer system has a color display"},
      {"M", 0, "Do you want to use a mouse with QELVOR?"},
      {"", 14, "Do you want to use a mouse with QELVOR?"},
      {"d", 0, "Enter the drive letter from which QELVOR will be run :"},
      {"", 15, "Enter the drive letter from which QELVOR will be run :"},
      {"e", 0, "Exit Qelvor Install <Y>es or <N>o"},
      {"x", 0, "Exit Qelvor Install <Y>es or <N>o"},
      {"\x1b", 0, "Exit Qelvor Install <Y>es or <N>o"},
      {"", 17, "Exit Qelvor Install <Y>es or <N>o"},
  };
  for (const Case& c : cases) {
    SetupRun s(true);
    s.program.state.config = DefaultConfiguration();
    s.program.state.config.mouseFlag = "Y";
    if (*c.key) s.console.Key(c.key);
    else s.console.Click(c.clickRow, 70);
    EXPECT_FALSE(s.Run(SetupPlace::SetupMenu));
    EXPECT_NE(s.run.Dump().find(c.shows), std::string::npos) << c.key << c.clickRow << "\n"
                                                            << s.run.Dump();
  }
}

TEST(SetupMenu, MouseAnswerIsStoredUpperCasedAsTyped) {
  const std::pair<const char*, const char*> cases[] = {{"y", "Y"}, {"yes", "YES"}, {"", ""}, {"n", "N"}};
  for (const auto& [typed, flag] : cases) {
    SetupRun s;
    s.console.Key("m").Line(typed);
    EXPECT_FALSE(s.Run());
    EXPECT_EQ(s.program.state.config.mouseFlag, flag) << typed;
    EXPECT_EQ(s.run.Text(13, 30, 16), "<P>rogram Colors");  // back at the menu
  }
  SetupRun s;
  s.console.Key("m");
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(s.run.Text(10, 10, 55), "Do you want to use a mouse with QELVOR? <Y>es or <N>o >");
  EXPECT_EQ(s.run.screen().CursorColumn(), 66);
  s.console.Line("y").Key("s").Key("y");
  EXPECT_TRUE(s.Run(SetupPlace::MouseQuestion));
  EXPECT_EQ(s.Config(), " 7 , 0 , 15 , 7 , 0 , 15 , 4 , 3 ,Y,,,,\r\n");
}

TEST(SetupMenu, ExitQuestionAnswers) {
  struct Case {
    const char* key;
    int row, column;  // a left click when key is empty
    bool ends;
  };
  const Case cases[] = {
      {"y", 0, 0, true},   {"Y", 0, 0, true},  {"n", 0, 0, false}, {"\r", 0, 0, false},
      {"", 23, 49, true}, {"", 23, 50, false}, {"", 22, 30, false},
  };
  for (const Case& c : cases) {
    SetupRun s(true);
    s.program.state.config = DefaultConfiguration();
    s.program.state.config.mouseFlag = "Y";
    if (*c.key) s.console.Key(c.key);
    else s.console.Click(c.row, c.column);
    EXPECT_EQ(s.Run(SetupPlace::ExitQuestion), c.ends) << c.key << c.row << "," << c.column;
    if (!c.ends) {
      EXPECT_EQ(s.run.Text(13, 30, 16), "<P>rogram Colors");
    }
  }
}

TEST(SetupMenu, NoAtTheExitQuestionAfterSaveKeepsTheFile) {
  SetupRun s;
  s.console.Key("s").Key("n");
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(s.Config(), kDefaultLine);
  EXPECT_EQ(s.run.Text(13, 30, 16), "<P>rogram Colors");
  // Exit without saving then writes nothing more.
  s.console.Key("m").Line("y").Key("e").Key("y");
  EXPECT_TRUE(s.Run(SetupPlace::SetupMenu));
  EXPECT_EQ(s.Config(), kDefaultLine);
}

TEST(SetupMenu, ExistingConfigurationIsReadAndWrittenBackUnchanged) {
  SetupRun s;
  const std::string line = " 11 , 1 , 15 , 15 , 0 , 14 , 2 , 2 ,y,D:,\\WPT,C:,\\QELVOR\r\n";
  s.run.Write("QELVOR.PRO", line);
  s.console.Key("s").Key("y");
  EXPECT_TRUE(s.Run());
  EXPECT_EQ(s.Config(), line);
  EXPECT_EQ(s.run.Attr(13, 30), MakeAttribute(11, 1));
}

TEST(SetupMenu, SaveFailureKeepsTheOldFileAndReturnsToTheMenu) {
  const std::string old = " 7 , 1 , 15 , 11 , 1 , 14 , 4 , 3 ,N,,,,\r\n";
  for (bool keyAfterThePage : {false, true}) {
    SetupRun s;
    s.run.Write("QELVOR.PRO", old);
    s.run.files.SetWriteFunction([](int, const void*, std::size_t, off_t) -> ssize_t {
      errno = ENOSPC;
      return -1;
    });
    s.console.Key("p").Key("4").Key("x").Key("s");
    if (keyAfterThePage) s.console.Key(" ");
    EXPECT_FALSE(s.Run());
    EXPECT_EQ(s.Config(), old);
    if (!keyAfterThePage) {
      EXPECT_NE(s.run.Row(12).find("This disk is full"), std::string::npos) << s.run.Dump();
      EXPECT_EQ(s.run.Text(14, 12, 59),
                "Please consult your documentation to remedy this error. 61 ");
      EXPECT_EQ(s.run.Row(15).find("Any Key"), std::string::npos);
    } else {
      EXPECT_EQ(s.run.Text(13, 30, 16), "<P>rogram Colors");
      EXPECT_EQ(s.program.state.config.backgroundColor, 0);  // the change in memory stays
    }
  }
}

TEST(SetupMenu, ShortConfigurationKeepsWhatWasReadAfterTheEndOfFilePage) {
  SetupRun page;
  page.run.Write("QELVOR.PRO", " 11 , 1 , 14 \r\n");
  EXPECT_FALSE(page.Run());
  EXPECT_EQ(page.run.Text(10, 25, 28), "This selection not available");
  EXPECT_EQ(page.run.Text(25, 45, 35), "Press any key to continue or <Q>uit");

  SetupRun s;
  s.run.Write("QELVOR.PRO", " 11 , 1 , 14 \r\n");
  s.console.Key(" ").Key(" ");
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(s.run.Text(13, 30, 16), "<P>rogram Colors");
  const Configuration& c = s.program.state.config;
  EXPECT_EQ(c.textColor, 11);
  EXPECT_EQ(c.backgroundColor, 1);
  EXPECT_EQ(c.highlightColor, 14);
  // Fields the file does not hold keep their defaults.
  EXPECT_EQ(c.menuTextColor, 7);
  EXPECT_EQ(c.windowMode, 3);
  EXPECT_EQ(c.mouseFlag, "N");
}

TEST(SetupMenu, DamagedConfigurationsNeverStopTheProgram) {
  // Garbage, a number beyond 16 bits, lines of a megabyte: the error page,
  // then the menu.
  const std::pair<std::string, int> damaged[] = {
      {"garbage \x01\x02 here", 62},
      {" 7 , 0 , 99999 , 7 , 0 , 15 , 4 , 3 ,N,,,,\r\n", 6},
      {std::string(1 << 20, '7'), 6},
      {std::string(1 << 20, 'a') + "\r\n", 62},
  };
  for (const auto& [bytes, error] : damaged) {
    SetupRun d;
    d.run.Write("QELVOR.PRO", bytes);
    d.console.Key(" ").Key(" ");
    EXPECT_FALSE(d.Run());
    EXPECT_EQ(d.program.state.lastErrorNumber, error);
    EXPECT_EQ(d.run.Text(13, 30, 16), "<P>rogram Colors") << d.run.Dump();
  }
  // A megabyte in a text field is read and written back as it was.
  SetupRun big;
  const std::string line =
      " 7 , 0 , 15 , 7 , 0 , 15 , 4 , 3 ,N,,," + std::string(1 << 20, 'Q') + ",\r\n";
  big.run.Write("QELVOR.PRO", line);
  big.console.Key("s").Key("y");
  EXPECT_TRUE(big.Run());
  EXPECT_EQ(big.Config(), line);
}

}  // namespace
}  // namespace qelvor::testing
