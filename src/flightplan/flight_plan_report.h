#pragma once
// The flight-plan report: the record laid out as a ruled form of 21 lines
// of 76 plain ASCII characters, so that any printer reproduces it. One body
// for the screen copy (rows 4 to 24) and the printed copy.

#include <array>
#include <string>

#include "flightplan/flight_plan_record.h"

namespace qelvor {

class ReportChannel;
class Screen;

inline constexpr int kFlightPlanReportLines = 21;
inline constexpr int kFlightPlanReportWidth = 76;
/// Screen row of the first body line.
inline constexpr int kFlightPlanReportTopRow = 4;

using FlightPlanReport = std::array<std::string, kFlightPlanReportLines>;

/// The 21 body lines, each exactly 76 characters: every field left-aligned
/// in its fixed width, padded with blanks or cut.
FlightPlanReport FlightPlanReportLines(const FlightPlanRecord& plan);

/// Writes the body through the channel. On the printer every line ends with
/// CR LF and no form feed follows. On the screen each line is placed at
/// column 1 of rows 4 to 24 instead: a line end after row 24 would scroll
/// the whole form up a row.
void WriteFlightPlanBody(ReportChannel& channel, Screen& screen, const FlightPlanRecord& plan);

}  // namespace qelvor
