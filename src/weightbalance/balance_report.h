#pragma once
// The balance report: the computation of the working record shown in a
// window, and on "P" the same lines sent to the printer.

#include "weightbalance/balance.h"
#include "weightbalance/weight_balance_state.h"

namespace qelvor {

/// The colour the over-gross line blinks in: the menu highlight colour's
/// own colour (0-15) plus 16, so that every configured colour gives a
/// valid blinking one.
int OverGrossColor(int menuHighlightColor);

/// Computes the balance of the working record (a total weight of 0 fails
/// with error 11) and shows the report. Enter or Esc: the menu; "W": the
/// entry screen; "P": the printed lines, then the report again.
WbPlace BalanceReport(WeightBalanceProgram& program);

}  // namespace qelvor
