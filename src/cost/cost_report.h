#pragma once
// The cost report: one line per leg with its cost and the total, the same
// body on the screen and on the printer, then the key loop that offers a
// hard copy.

#include "cost/cost_session.h"
#include "shell/report_channel.h"

namespace qelvor {

/// From the two empty lines to the closing rule, for legs
/// 1..LegCount(route). On the screen the total's line is in the highlight
/// colour; the channel's colours are left as the text colour.
void WriteCostBody(Shell& shell, ReportChannel& out, const RouteTables& route,
                   const CostValues& cost);

/// The report of the figures last computed (zero before the first analysis
/// of the run) on the screen, then its keys: "P" prints a copy after the
/// printer heading and waits again, Enter or Esc return (to the main menu
/// in its full form), anything else beeps. It never recomputes. A printer
/// failure throws the printer's Failure (24, 25, 27, 68).
void CostReport(CostSession& session);

}  // namespace qelvor
