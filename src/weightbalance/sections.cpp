#include "weightbalance/sections.h"

#include "shell/driver.h"
#include "weightbalance/balance_report.h"
#include "weightbalance/entry_screen.h"
#include "weightbalance/menu_screen.h"
#include "weightbalance/slot_screens.h"

namespace qelvor {

WbPlace RunWeightBalanceSection(WeightBalanceProgram& program, WbPlace place) {
  switch (place) {
    case WbPlace::Start: return StartWeightBalance(program);
    case WbPlace::Menu: return WeightBalanceMenu(program);
    case WbPlace::Help: return WeightBalanceHelp(program);
    case WbPlace::EntryScreen: return EntryScreen(program);
    case WbPlace::Retrieve: return RetrieveAircraft(program);
    case WbPlace::DeleteOne: return DeleteAircraft(program);
    case WbPlace::DeleteAll: return DeleteAllAircraft(program);
    case WbPlace::Save: return SaveAircraft(program);
    case WbPlace::Report: return BalanceReport(program);
    case WbPlace::Stop: return WbPlace::Stop;
  }
  return WbPlace::Menu;
}

WbPlace WeightBalanceResumePoint() { return WbPlace::Menu; }

WbPlace RunWeightBalanceSections(WeightBalanceProgram& program, WbPlace first,
                                 const std::function<bool(WbPlace)>& until) {
  return RunPlaces<WbPlace>(
      program.shell, first, [&](WbPlace place) { return RunWeightBalanceSection(program, place); },
      [] { return WeightBalanceResumePoint(); }, until);
}

int RunWeightBalanceProgram(Platform& platform) {
  WeightBalanceProgram program(platform);
  RunWeightBalanceSections(program, WbPlace::Start);
  return program.configurationMissing ? 1 : 0;
}

}  // namespace qelvor
