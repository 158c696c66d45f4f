// The shipped starting configuration: every text of every screen built so
// far can be seen in its colours.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "qelvor/main_menu.h"
#include "setup/setup_run.h"
#include "shell/configuration.h"
#include "support/program_run.h"
#include "weightbalance/weight_balance_run.h"

namespace qelvor::testing {
namespace {

std::string ShippedConfigurationInTheWorkingDirectory() {
  // The shipped file names the run command's database drive; the test's
  // database is in the working directory, so only that field goes.
  std::string bytes = ReadHostFile(SourcePath("data/QELVOR.PRO"));
  const std::size_t drive = bytes.find(",D:,");
  EXPECT_NE(drive, std::string::npos) << bytes;
  if (drive != std::string::npos) bytes.replace(drive, 4, ",,");
  return bytes;
}

/// Cells whose character is drawn in the colour of its own background.
std::string InvisibleCells(const Screen& screen) {
  std::ostringstream out;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell cell = screen.At(row, column);
      const bool blank = cell.ch == ' ' || cell.ch == 0 || cell.ch == 0xFF;
      const int foreground = cell.attr & 0x0F;
      const int background = (cell.attr >> 4) & 0x07;
      if (!blank && foreground == background)
        out << " (" << row << "," << column << ") '" << static_cast<char>(cell.ch) << "'";
    }
  }
  return out.str();
}

struct Walk {
  const char* screen;
  std::function<void(ScriptedConsole&)> keys;
};

TEST(ShippedColours, NoTextIsInTheColourOfItsBackground) {
  const auto route = [](ScriptedConsole& c) {
    c.Key(" ").Key("1").Line("ORL").Line("FL").Line("TPA").Line("").Line("D");
  };
  const auto airspeed = [](ScriptedConsole& c) { c.Line("120").Line("8.5").Line("5"); };
  std::vector<Walk> walks = {
      {"warning", [](ScriptedConsole&) {}},
      {"main menu", [](ScriptedConsole& c) { c.Key(" "); }},
      {"help", [](ScriptedConsole& c) { c.Key(" ").Key("?"); }},
      {"help, last page", [](ScriptedConsole& c) {
         c.Key(" ").Key("?");
         for (int i = 0; i < 6; ++i) c.Key(keys::kPageDown);
       }},
      {"waypoint entry", [](ScriptedConsole& c) { c.Key(" ").Key("1"); }},
      {"waypoint found", [](ScriptedConsole& c) { c.Key(" ").Key("1").Line("ORL").Line("FL"); }},
      {"manual form", [](ScriptedConsole& c) { c.Key(" ").Key("1").Line("ZZZ").Line("FL"); }},
      {"airspeed", route},
      {"flight log", [&](ScriptedConsole& c) { route(c); airspeed(c); }},
      {"error page", [&](ScriptedConsole& c) {
         route(c);
         c.Line("0").Line("0").Line("0");
       }},
      {"exit question", [](ScriptedConsole& c) { c.Key(" ").Key("9"); }},
      {"closing screen", [](ScriptedConsole& c) { c.Key(" ").Key("9").Key("Y"); }},
  };
  for (const char* item : {"2", "3", "4", "5", "6", "7", "8"})
    walks.push_back({item, [item](ScriptedConsole& c) { c.Key(" ").Key(item); }});

  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.screen);
    ProgramRun run;
    run.Write("QELVOR.PRO", ShippedConfigurationInTheWorkingDirectory());
    run.InstallHelpFile();
    run.Write("FL.FIL", ReadHostFile(SourcePath("tests/fixtures/waypoints/FL.FIL")));
    walk.keys(run.console);
    run.RunMain();
    EXPECT_TRUE(run.console.ScriptDone());
    EXPECT_EQ(InvisibleCells(run.screen()), "") << run.Dump();
  }

  ProgramRun title;
  title.Write("QELVOR.PRO", ShippedConfigurationInTheWorkingDirectory());
  MainProgram program(title.platform);
  ASSERT_TRUE(ReadConfiguration(program));
  ShowTitleScreen(program);
  EXPECT_EQ(InvisibleCells(title.screen()), "") << title.Dump();
}

TEST(ShippedColours, TheCompanionProgramsToo) {
  ProgramRun reader;
  reader.Write("QELVOR.PRO", ShippedConfigurationInTheWorkingDirectory());
  Configuration shipped;
  ASSERT_TRUE(ReadConfigurationFile(reader.files, shipped));

  const std::vector<std::vector<std::string>> weightBalance = {
      {}, {"?"}, {"1"}, {"2"}, {"3"}, {"4"}};
  for (const std::vector<std::string>& keys : weightBalance) {
    SCOPED_TRACE("weight and balance " + (keys.empty() ? std::string("menu") : keys[0]));
    WbRun wb(shipped);
    for (const std::string& key : keys) wb.Key(key);
    wb.Run();
    EXPECT_EQ(InvisibleCells(wb.run.screen()), "") << wb.run.Dump();
  }

  const std::vector<std::vector<std::string>> setup = {{}, {"P"}, {"M"}, {"D"}, {"E"}};
  for (const std::vector<std::string>& keys : setup) {
    SCOPED_TRACE("setup " + (keys.empty() ? std::string("menu") : keys[0]));
    SetupRun s;
    s.run.Write("QELVOR.PRO", ShippedConfigurationInTheWorkingDirectory());
    for (const std::string& key : keys) s.console.Key(key);
    s.Run();
    EXPECT_EQ(InvisibleCells(s.run.screen()), "") << s.run.Dump();
  }
}

TEST(ShippedHelp, TheHelpWindowKeepsItsRightBorder) {
  for (int pageDowns : {0, 5, 11}) {
    SCOPED_TRACE(pageDowns);
    ProgramRun run;
    run.Write("QELVOR.PRO", ShippedConfigurationInTheWorkingDirectory());
    run.InstallHelpFile();
    run.console.Key(" ").Key("?");
    for (int i = 0; i < pageDowns; ++i) run.console.Key(keys::kPageDown);
    run.RunMain();
    ASSERT_EQ(run.Text(20, 21, 1), "═") << run.Dump();  // the help window is open
    EXPECT_EQ(run.Text(9, 62, 1), "╕");
    for (int row = 10; row <= 21; ++row) EXPECT_EQ(run.Text(row, 62, 1), "│") << row;
    EXPECT_EQ(run.Text(22, 62, 1), "╛");
  }
}

}  // namespace
}  // namespace qelvor::testing
