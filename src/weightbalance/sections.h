#pragma once
// The weight-and-balance program's section table and driver loop.

#include <functional>

#include "weightbalance/weight_balance_state.h"

namespace qelvor {

WbPlace RunWeightBalanceSection(WeightBalanceProgram& program, WbPlace place);

/// Every failure, once reported, ends in the menu screen: the program has
/// no section keys.
WbPlace WeightBalanceResumePoint();

/// The driver loop from `first` until `until` holds for the next place
/// (WbPlace::Stop unless told otherwise), which is returned without being
/// run.
WbPlace RunWeightBalanceSections(
    WeightBalanceProgram& program, WbPlace first,
    const std::function<bool(WbPlace)>& until = [](WbPlace p) { return p == WbPlace::Stop; });

/// Runs the program until it ends. The exit status: 1 when it stopped
/// because QELVOR.PRO is missing, else 0.
int RunWeightBalanceProgram(Platform& platform);

}  // namespace qelvor
