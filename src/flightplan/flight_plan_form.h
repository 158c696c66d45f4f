#pragma once
// The flight-plan form on the screen: the double-line box with its numbered
// items, the 23 values at their entry positions, and the walk through the
// entries.

#include <string>

#include "flightplan/flight_plan_record.h"
#include "shell/shell.h"

namespace qelvor {

/// The two line entries of the flight-plan screens: text entry takes one
/// item (a comma makes it say "Redo from start" and ask again), whole-line
/// entry the line as typed, commas included.
enum class EntryKind { Text, WholeLine };

/// One entry at row, column with an empty prompt, in the colours in force:
/// a non-empty answer replaces `value`, Enter alone keeps it.
void EnterField(Shell& shell, int row, int column, EntryKind kind, std::string& value);

/// The box on rows 4 to 24 from column 5, the title, the "no change" hint
/// (highlight) and the item labels (text colour, the brackets highlight),
/// drawn over whatever the screen holds.
void DrawFlightPlanForm(Shell& shell);

/// Every value in full at its entry position, in the highlight colour, in
/// entry order: a long value runs on over the box and a later one writes
/// over it.
void WriteFlightPlanValues(Shell& shell, const FlightPlanRecord& plan);

/// The 23 entries in order with EnterField, in the highlight colour, each
/// of the kind the form gives it.
void EnterFlightPlanFields(Shell& shell, FlightPlanRecord& plan);

}  // namespace qelvor
