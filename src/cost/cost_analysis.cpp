#include "cost/cost_analysis.h"

#include <string>

#include "cost/cost_computation.h"
#include "cost/cost_report.h"
#include "shell/input.h"
#include "shell/line_entry.h"
#include "shell/menu_table.h"
#include "shell/numbers.h"
#include "shell/windows.h"

namespace qelvor {
namespace {

using numbers::PlainNumber;

enum class Analysis { Renter, Owner, Quit };

Analysis ChooseAnalysis(Shell& shell) {
  shell.HighlightColors();
  shell.screen().Clear();
  shell.MenuHighlightColors();
  DrawTitleBox(shell);
  shell.screen().SetColor(shell.config.menuHighlightColor, shell.config.backgroundColor);
  shell.WriteAt(3, 21, "              COST ANALYSIS             ");
  shell.TextColors();
  shell.WriteAt(10, 12, "  Do Cost Analysis for:   <R>enter");
  shell.WriteAt(11, 38, "<O>wner");
  shell.WriteAt(12, 38, "<Q>uit");
  shell.HighlightColors();
  shell.WriteAt(14, 20, "Enter Selection  |");
  static constexpr MenuItem<Analysis> kTable[] = {
      {"R", 10, Analysis::Renter}, {"O", 11, Analysis::Owner}, {"Q\x1b", 12, Analysis::Quit}};
  return WaitForChoice<Analysis>(shell, kTable);
}

// "Y" accepts; "N" or Esc asks for the figures again.
bool Confirmed(Shell& shell) {
  static constexpr MenuItem<bool> kTable[] = {{"Y", kNoPointerArea, true},
                                              {"N\x1b", kNoPointerArea, false}};
  return WaitForChoice<bool>(shell, kTable);
}

// Text entry at (row, 50): an empty answer keeps the value, anything else
// is the numeric value of its text (0 for "$35" or a word).
void EnterAmount(Shell& shell, int row, float& value) {
  shell.screen().Locate(row, 50);
  const std::string typed = EnterText(shell);
  if (!typed.empty()) value = numbers::NumericValue(typed);
}

void OwnerScreen(Shell& shell, CostValues& cost) {
  do {
    shell.screen().Clear();
    shell.HighlightColors();
    shell.WriteAt(4, 26, "       OWNER ANALYSIS       ");
    shell.TextColors();
    shell.WriteAt(8, 1, "             Enter dollar amounts like this    | 1.25 or 35.50  no `$' ");
    shell.WriteAt(10, 1, "    Enter cost of fuel per Gallon              |" +
                             PlainNumber(cost.fuelPricePerGallon));
    shell.WriteAt(11, 1, "    Enter Engine Reserve allotment per hour    |" +
                             PlainNumber(cost.engineReservePerHour));
    shell.WriteAt(12, 1, "    Enter Misc Cost of Operation per hour      |" +
                             PlainNumber(cost.miscCostPerHour));
    shell.HighlightColors();
    EnterAmount(shell, 10, cost.fuelPricePerGallon);
    EnterAmount(shell, 11, cost.engineReservePerHour);
    EnterAmount(shell, 12, cost.miscCostPerHour);
    shell.WriteAt(14, 24, "Is this correct?  <Y>es or <N>o");
  } while (!Confirmed(shell));
}

void RenterScreen(Shell& shell, CostValues& cost) {
  do {
    shell.HighlightColors();
    shell.screen().Clear();
    shell.WriteAt(4, 25, "       RENTAL ANALYSIS       ");
    shell.TextColors();
    shell.WriteAt(8, 1, "             Enter dollar amounts like this    | 35.50  no `$' ");
    shell.WriteAt(10, 1,
                  "   Enter Rental Rate of Aircraft per hour      |" + PlainNumber(cost.hourlyRate));
    shell.HighlightColors();
    EnterAmount(shell, 10, cost.hourlyRate);
    shell.WriteAt(12, 24, "Is  $" + PlainNumber(cost.hourlyRate) + " correct?  <Y>es or <N>o");
  } while (!Confirmed(shell));
}

// No flight log computed in this run: the notice, a key, and back.
bool NoFlightLog(Shell& shell, const RouteTables& route) {
  if (route.legDistance[1] != 0.0f) return false;
  shell.HighlightColors();
  shell.screen().Clear();
  shell.console().Beep();
  shell.WriteAt(10, 10, "YOU MUST PREPARE A FLIGHT PLAN PRIOR TO RUNNING COST ANALYSIS !!");
  WaitAnyKey(shell);
  return true;
}

}  // namespace

void CostAnalysis(CostSession& session) {
  Shell& shell = session.shell;
  CostValues& cost = session.cost;
  switch (ChooseAnalysis(shell)) {
    case Analysis::Quit: return;
    case Analysis::Renter: RenterScreen(shell, cost); break;
    case Analysis::Owner:
      OwnerScreen(shell, cost);
      cost.hourlyRate = cost::OwnerHourlyRate(cost, session.route.logFuelPerHour);
      break;
  }
  if (NoFlightLog(shell, session.route)) return;
  cost::ComputeCosts(cost, session.route);
  CostReport(session);
}

}  // namespace qelvor
