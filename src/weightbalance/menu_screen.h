#pragma once
// The start of the weight-and-balance program, its menu screen and help.

#include "weightbalance/weight_balance_state.h"

namespace qelvor {

/// The configuration, or the "You Must Run QELSETUP.EXE before executing
/// MOSTRA" stop with the message left on the screen; then the menu.
WbPlace StartWeightBalance(WeightBalanceProgram& program);

/// The menu screen drawn in full, then its choice. Exit ends the program
/// at once, with no question and no closing screen.
WbPlace WeightBalanceMenu(WeightBalanceProgram& program);

/// The help pages of this program, records 211 to 240 of the help file.
WbPlace WeightBalanceHelp(WeightBalanceProgram& program);

}  // namespace qelvor
