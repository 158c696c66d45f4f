#include "qelvor/print_menu.h"

#include <string_view>

#include "shell/help_viewer.h"
#include "shell/input.h"
#include "shell/menu_table.h"
#include "shell/windows.h"

namespace qelvor {
namespace {

enum class Choice { FlightLog, FlightPlan, WindCorrection, CostAnalysis, MainMenu, Help };

// Item 5 has no letter.
constexpr MenuItem<Choice> kPrintMenu[] = {
    {"1L", 14, Choice::FlightLog},      {"2F", 15, Choice::FlightPlan},
    {"3W", 16, Choice::WindCorrection}, {"4C", 17, Choice::CostAnalysis},
    {"5\x1b", 18, Choice::MainMenu},    {"?/", 22, Choice::Help}};

void DrawPrintMenu(Shell& shell) {
  static constexpr const char* kItems[] = {
      "   [1]  Flight <L>og", "   [2]  <F>light Plan", "   [3]  <W>ind Correction",
      "   [4]  <C>ost Analysis", "   [5]  Return to Main Menu <ESC>"};
  DrawMenu(shell, {{11, 21, "            P R I N T  M E N U          "}}, 14, 21, kItems);
}

}  // namespace

Next PrintMenu(MainProgram& program) {
  Shell& shell = program.shell;
  program.state.sectionKey = SectionKey::PrintMenu;
  DrawPrintMenu(shell);
  switch (WaitForMenuChoice<Choice>(shell, kPrintMenu, Choice::Help)) {
    case Choice::FlightLog: return Next::FlightLogReport;
    case Choice::FlightPlan: return Next::PrintFlightPlan;
    case Choice::WindCorrection: return Next::PrintWindTable;
    case Choice::CostAnalysis: return Next::PrintCostAnalysis;
    case Choice::MainMenu: return Next::MainMenuWindow;
    case Choice::Help:
      ShowHelp(shell, 200, 200);
      return Next::PrintMenu;
  }
  return Next::PrintMenu;
}

}  // namespace qelvor
