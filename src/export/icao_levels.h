#pragma once
// The cruising levels of item 15 as the US files them: below the
// transition altitude of 18,000 ft an altitude in hundreds of feet (A085),
// at or above it a flight level (F180); and the changes of speed and level
// at a point of the route (VRB/N0110A065).

#include <string>
#include <vector>

namespace qelvor::exporting {

/// The lowest flight level, and the floor of Class A airspace, in hundreds
/// of feet.
inline constexpr int kTransitionHundreds = 180;

/// The level of `text` (the value of `option`, as typed) under flight rules
/// `rules` ("V" or "I"): A010 to A179 or F180 to F250, a flight level at or
/// above 18,000 ft refused under visual rules (Class A is flown under IFR).
/// Throws ExportError naming `option`.
std::string IcaoLevel(const std::string& text, const std::string& rules, const std::string& option);

/// A route point of item 15, as the message writes it ("VRB",
/// "2758N08034W"), and the log's identifier it may also be named by.
struct IcaoRoutePoint {
  std::string designator;
  std::string ident;
};

/// Item 15's route: DCT between the points flown over, each point with the
/// change of speed and level `changes` gives for it ("VRB/N0110A065",
/// matched by designator or identifier, any case). Throws ExportError for a
/// change in another form, at a point the route does not fly over, or
/// given twice for one point.
std::string IcaoRouteWithChanges(const std::vector<IcaoRoutePoint>& points,
                                 const std::vector<std::string>& changes, const std::string& rules);

}  // namespace qelvor::exporting
