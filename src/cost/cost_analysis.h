#pragma once
// The cost analysis: the choice between renter and owner, their rate
// screens with the confirmation, the guard against a route that has no
// flight log, then the report of every leg's cost and the total.

#include "cost/cost_session.h"

namespace qelvor {

/// The whole analysis from the main menu. Returns when the user goes back
/// to the main menu, which is then shown in its full form: "Q" or Esc at
/// the choice, a key after the guard's notice, Enter or Esc at the report.
/// The rates confirmed are kept even when the guard stops the analysis.
/// Sets no section key: a printer failure resumes where the key set last
/// says.
void CostAnalysis(CostSession& session);

}  // namespace qelvor
