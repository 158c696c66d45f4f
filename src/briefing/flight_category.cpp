#include "briefing/flight_category.h"

#include <algorithm>

namespace qelvor::briefing {

std::optional<FlightCategory> CategoryOf(std::optional<int> ceilingFt, const std::optional<Visibility>& visibility) {
  if (!visibility) return std::nullopt;
  const double miles = visibility->statuteMiles;
  // "M1/4SM" is below a quarter mile: below 1 SM whatever its figure.
  const bool below = visibility->lessThan;
  FlightCategory byVisibility = FlightCategory::Vfr;
  if (miles < 1 || (below && miles <= 1)) byVisibility = FlightCategory::Lifr;
  else if (miles < 3 || (below && miles <= 3)) byVisibility = FlightCategory::Ifr;
  else if (miles <= 5 && !(visibility->moreThan && miles >= 5)) byVisibility = FlightCategory::Mvfr;
  FlightCategory byCeiling = FlightCategory::Vfr;
  if (ceilingFt) {
    if (*ceilingFt < 500) byCeiling = FlightCategory::Lifr;
    else if (*ceilingFt < 1000) byCeiling = FlightCategory::Ifr;
    else if (*ceilingFt <= 3000) byCeiling = FlightCategory::Mvfr;
  }
  return std::max(byVisibility, byCeiling);
}

const char* CategoryName(FlightCategory category) {
  switch (category) {
    case FlightCategory::Vfr: return "VFR";
    case FlightCategory::Mvfr: return "MVFR";
    case FlightCategory::Ifr: return "IFR";
    case FlightCategory::Lifr: break;
  }
  return "LIFR";
}

}  // namespace qelvor::briefing
