#pragma once
// The flight category of a report or forecast, as the National Weather
// Service defines it by ceiling and visibility (the worse of the two
// decides):
//   LIFR  ceiling below 500 ft, or visibility below 1 SM
//   IFR   ceiling 500 to below 1,000 ft, or visibility 1 to below 3 SM
//   MVFR  ceiling 1,000 to 3,000 ft, or visibility 3 to 5 SM
//   VFR   ceiling above 3,000 ft and visibility above 5 SM

#include <optional>

#include "briefing/report_groups.h"

namespace qelvor::briefing {

enum class FlightCategory { Vfr, Mvfr, Ifr, Lifr };

/// The category; nullopt without a visibility, which the category cannot
/// be told without. No ceiling is an unlimited one.
std::optional<FlightCategory> CategoryOf(std::optional<int> ceilingFt, const std::optional<Visibility>& visibility);

const char* CategoryName(FlightCategory category);  // "VFR", "MVFR", "IFR", "LIFR"

}  // namespace qelvor::briefing
