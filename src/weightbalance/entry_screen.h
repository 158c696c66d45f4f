#pragma once
// The entry screen: the working record item by item, every item open to
// change, then the confirmation and the choice between saving and the
// weight totals.

#include "weightbalance/weight_balance_state.h"

namespace qelvor {

/// Shows and asks the 26 items of the working record. Leads to the save
/// prompt ("S"), the report ("C", Enter) or the menu ("Q" or Esc at the
/// confirmation, Esc at the choice); "N" shows the screen again.
WbPlace EntryScreen(WeightBalanceProgram& program);

}  // namespace qelvor
