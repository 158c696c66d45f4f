#include "weightbalance/menu_screen.h"

#include <string>

#include "shell/help_viewer.h"
#include "shell/input.h"
#include "shell/menu_table.h"
#include "shell/start_up.h"
#include "shell/windows.h"

namespace qelvor {
namespace {

// The help range of this program: first screenful ends at record 220, the
// range at 240.
constexpr int kHelpFirstScreenEnd = 220;
constexpr int kHelpLast = 240;

void DrawMenuScreen(Shell& shell) {
  shell.TextColors();
  shell.screen().Clear();
  shell.WriteAt(7, 22, "MOSTRA Version 1.0");
  static constexpr const char* kItems[] = {
      "   [1] <E>nter new aircraft data", "   [2] <R>etrieve aircraft from disk",
      "   [3] <D>elete aircraft from disk", "   [4]  Delete all <A>ircraft",
      "   [5]  E<x>it to main menu <ESC>"};
  DrawMenu(shell,
           {{10, 23, "                                       "},
            {11, 23, "    CALCULATE WEIGHT AND BALANCE       "},
            {12, 23, "                                       "}},
           13, 23, kItems);
}

}  // namespace

WbPlace StartWeightBalance(WeightBalanceProgram& program) {
  if (!ReadConfigurationAtStart(program.shell, "MOSTRA")) {
    program.configurationMissing = true;
    return WbPlace::Stop;
  }
  return WbPlace::Menu;
}

WbPlace WeightBalanceMenu(WeightBalanceProgram& program) {
  Shell& shell = program.shell;
  DrawMenuScreen(shell);
  static constexpr MenuItem<WbPlace> kTable[] = {
      {"1E", 13, WbPlace::EntryScreen}, {"2R", 14, WbPlace::Retrieve},
      {"3D", 15, WbPlace::DeleteOne},   {"4A", 16, WbPlace::DeleteAll},
      {"5X\x1b", 17, WbPlace::Stop},    {"?/", 22, WbPlace::Help}};
  return WaitForMenuChoice<WbPlace>(shell, kTable, WbPlace::Help);
}

WbPlace WeightBalanceHelp(WeightBalanceProgram& program) {
  ShowHelp(program.shell, kHelpFirstScreenEnd, kHelpLast);
  return WbPlace::Menu;
}

}  // namespace qelvor
