#pragma once
// The record operations behind the menu and the entry screen: the slot
// list of AC.DAT with its prompt, retrieve, delete one, delete all and save.

#include "weightbalance/weight_balance_state.h"

namespace qelvor {

/// Slot list and "Select the Record Number or any blank record for a New
/// Entry :"; the slot read into the working record, then the entry screen.
WbPlace RetrieveAircraft(WeightBalanceProgram& program);

/// Slot list and the delete prompt; the slot blanked without a question,
/// then the menu. The working record is not touched.
WbPlace DeleteAircraft(WeightBalanceProgram& program);

/// The beeping question, then on "Y" a reset of AC.DAT; the menu after.
WbPlace DeleteAllAircraft(WeightBalanceProgram& program);

/// Slot list and the save prompt: slots 1-40 take the working record and
/// lead on to the report; above 40 the file-full screen and the delete
/// prompt.
WbPlace SaveAircraft(WeightBalanceProgram& program);

}  // namespace qelvor
