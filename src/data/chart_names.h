#pragma once
// The name field of a record, in the style of the chart: what a pilot reads
// beside the airport symbol or in the VOR's box, at most kNameWidth
// characters (the listing's column, and waypoint entry's echo, which would
// wrap past column 80 on a longer one).

#include <cstddef>
#include <string>
#include <string_view>

namespace qelvor::data {

inline constexpr std::size_t kNameWidth = 25;

/// The name of an airport from the FAA's name and its associated city:
/// upper case ASCII, no comma, double quote or period, single blanks,
/// AIRPORT dropped where another word remains. A name that fits stays as
/// the FAA writes it; a longer one is shortened so that it keeps the place
/// and the kind of field (see the data README's record rules).
std::string AirportChartName(std::string_view faaName, std::string_view city);

/// The name of a VOR: its place cut after the last word that fits, then
/// its kind ("ORLANDO VORTAC", "VOR-DME").
std::string VorChartName(std::string_view faaName, std::string_view kind);

/// The same as AirportChartName, also saying whether the name had to be
/// shortened, whether the shortening kept every word of the place, each
/// person's surname and the kind of field (keptWhole), and what a plain cut
/// after the last word that fits would have left.
struct ChartNameResult {
  std::string name;
  bool shortened = false;
  bool keptWhole = true;
  std::string plainCut;
};
ChartNameResult AirportChartNameOf(std::string_view faaName, std::string_view city);

/// The name of a seaplane base that does not say it is one, with " SPB"
/// where that fits (MC GRATH the seaplane base is not MC GRATH the
/// airport); a name that says so, or has no room, as it is.
std::string SeaplaneBaseName(const std::string& name);

}  // namespace qelvor::data
