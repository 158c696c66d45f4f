#include "qelvor/main_menu.h"

#include <cstdio>

#include "shell/help_viewer.h"
#include "shell/input.h"
#include "shell/menu_table.h"
#include "shell/start_up.h"
#include "shell/windows.h"

namespace qelvor {
namespace {

// The product name in block letters, five rows of 8 columns per letter.
constexpr const char* kBlockLetters[6][5] = {
    {" ###### ", "##    ##", "##    ##", "##  ## #", " #### ##"},  // Q
    {"########", "##      ", "######  ", "##      ", "########"},  // E
    {"##      ", "##      ", "##      ", "##      ", "########"},  // L
    {"##    ##", "##    ##", "##    ##", " ##  ## ", "   ##   "},  // V
    {" ###### ", "##    ##", "##    ##", "##    ##", " ###### "},  // O
    {"####### ", "##    ##", "####### ", "##   ## ", "##    ##"},  // R
};

std::string BlockRow(int first, int row) {
  std::string text;
  for (int letter = first; letter < first + 3; ++letter) {
    if (letter != first) text += "   ";
    for (const char* c = kBlockLetters[letter][row]; *c; ++c) text += *c == '#' ? '\xDB' : ' ';
  }
  return text;
}

std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n % 100);
  return text;
}

void DrawMainMenuWindow(MainProgram& program) {
  const DateTime now = program.io.clock.Now();
  char year[8];
  std::snprintf(year, sizeof year, "%04d", now.year % 10000);
  const std::string date = TwoDigits(now.month) + "-" + TwoDigits(now.day) + "-" + year;
  const std::string time =
      TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
  static constexpr const char* kItems[] = {
      "   [1]  Flight <L>og",          "   [2]  <W>ind Corrections",
      "   [3]  W<e>ather Calculations", "   [4]  Weight and <B>alance",
      "   [5]  <F>light Plan",          "   [6]  <C>ost Analysis",
      "   [7]  <D>isk Operations",      "   [8]  <P>rint Operations",
      "   [9]  E<x>it QELVOR"};
  DrawMenu(program.shell, {{10, 21, "                 M E N U"}, {10, 24, date}, {10, 50, time}},
           12, 26, kItems);
}

enum class Choice { FlightLog, Wind, Weather, WeightBalance, FlightPlan, Cost, Disk, Print, Exit, Help };

constexpr MenuItem<Choice> kMainMenu[] = {
    {"1L", 12, Choice::FlightLog},     {"2W", 13, Choice::Wind},
    {"3E", 14, Choice::Weather},       {"4B", 15, Choice::WeightBalance},
    {"5F", 16, Choice::FlightPlan},    {"6C", 17, Choice::Cost},
    {"7D", 18, Choice::Disk},          {"8P", 19, Choice::Print},
    {"9X\x1b", 20, Choice::Exit},      {"/?", 22, Choice::Help}};

}  // namespace

bool ReadConfiguration(MainProgram& program) {
  if (!ReadConfigurationAtStart(program.shell, "QELVOR")) {
    program.configurationMissing = true;
    return false;
  }
  program.state.dataPath = DataPath(program.state.config);
  return true;
}

void ShowTitleScreen(MainProgram& program) {
  Shell& shell = program.shell;
  shell.HighlightColors();
  shell.screen().Clear();
  for (int row = 0; row < 5; ++row) {
    shell.WriteAt(5 + row, 8, BlockRow(0, row));
    shell.WriteAt(5 + row, 41, BlockRow(3, row));
  }
  shell.TextColors();
  DrawBox(shell, 15, 65, 15, 23);
  shell.screen().SetColor(shell.config.menuHighlightColor, shell.config.backgroundColor);
  shell.WriteAt(17, 24, "Version 3.0");
  shell.WriteAt(21, 26, "Compiled  September 14, 1989");
  PauseForKey(shell, 30000);
}

void ShowWarningScreen(MainProgram& program) {
  Shell& shell = program.shell;
  const Configuration& c = shell.config;
  shell.HighlightColors();
  shell.screen().Clear();
  OpenConfiguredWindow(shell, 10, 3, 70, 22);
  shell.screen().SetColor(c.highlightColor + 16, c.menuBackgroundColor);
  shell.WriteAt(3, 22, "            W A R N I N G             ");
  shell.MenuTextColors();
  static constexpr std::pair<int, const char*> kLines[] = {
      {4, "This program is designed to assist the pilot in"},
      {5, "preflight planning.  It is not intended to be used  "},
      {6, "exclusive of other flight planning aids and methods."},
      {7, "The database and program have proved accurate but the"},
      {8, "possibility of error always exists!                   "},
      {10, "Course and distance calculations in this program"},
      {11, "are done using the Great Circle Navigation formula."},
      {12, "Flight log headings and courses should be compared to"},
      {13, "current charts for aerial navigation to remain free of"},
      {14, "obstacles and restricted or limited airspace areas."},
      {15, "Please note that magnetic variations for course "},
      {16, "corrections are accurate within + or - 2 degrees."}};
  for (const auto& [row, text] : kLines) shell.WriteAt(row, 14, text);
  shell.MenuHighlightColors();
  shell.WriteAt(23, 36, "[ ANY KEY ]");
  WaitAnyKey(shell);
}

Next StartMainProgram(MainProgram& program) {
  program.state.sectionKey = SectionKey::QlMenu;
  if (!ReadConfiguration(program)) return Next::Stop;
  program.shell.screen().Clear();
  ShowTitleScreen(program);
  ShowWarningScreen(program);
  return Next::MainMenuFull;
}

Next MainMenu(MainProgram& program, bool full) {
  Shell& shell = program.shell;
  if (full) {
    shell.TextColors();
    shell.screen().Clear();
    shell.MenuHighlightColors();
    DrawTitleBox(shell);
    shell.screen().SetColor(shell.config.menuHighlightColor, shell.config.backgroundColor);
    const std::string title = "Q E L V O R";
    shell.WriteAt(3, 16, std::string(19, ' ') + title + std::string(19, ' '));
    shell.TextColors();
    shell.WriteAt(5, 32, "  PC VERSION 3.0");
  }
  DrawMainMenuWindow(program);
  switch (WaitForMenuChoice<Choice>(shell, kMainMenu, Choice::Help)) {
    case Choice::FlightLog: return Next::FlightLog;
    case Choice::Wind: return Next::WindCorrection;
    case Choice::Weather: return Next::Weather;
    case Choice::FlightPlan: return Next::FlightPlan;
    case Choice::Cost: return Next::CostAnalysis;
    case Choice::Disk: return Next::DiskMenu;
    case Choice::WeightBalance: return Next::WeightBalance;
    case Choice::Print: return Next::PrintMenu;
    case Choice::Exit: return Next::ExitQuestion;
    case Choice::Help:
      ShowHelp(shell, 0, 120);
      return Next::MainMenuWindow;
  }
  return Next::MainMenuWindow;
}

Next FlightLogChoice(MainProgram& program) {
  program.state = MainState{};
  if (!ReadConfiguration(program)) return Next::Stop;
  Shell& shell = program.shell;
  shell.TextColors();
  shell.screen().Clear();
  program.state.sectionKey = SectionKey::FltLog;
  shell.HighlightColors();
  shell.WriteAt(25, 2, "<D>= Done, <L>= List Database");
  shell.WriteAt(25, 65, "<Q>= Quit/Abort");
  shell.MenuHighlightColors();
  DrawTitleBox(shell);
  shell.screen().SetColor(shell.config.menuHighlightColor, shell.config.backgroundColor);
  shell.WriteAt(3, 21, "               FLIGHT LOG               ");
  shell.TextColors();
  shell.WriteAt(6, 1,
                "      Enter three letter indentifiers: EG ORLANDO = ORL, if VOR type  VORL      ");
  shell.WriteAt(7, 16, "Enter a two letter state identifier when prompted");
  shell.screen().NewLine();
  shell.screen().NewLine();
  program.state.route.waypointCount = 1;
  program.state.route.waypointLimit = 10;
  return Next::WaypointEntry;
}

}  // namespace qelvor
