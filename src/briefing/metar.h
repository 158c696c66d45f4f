#pragma once
// The aviation routine weather report (METAR) and the special report
// (SPECI) as the official text products print them, decoded group by
// group in the published code form: station, day and time, wind,
// visibility, weather, sky, temperature and dew point, altimeter, and the
// remarks' tenths of a degree (T01560094).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "briefing/report_groups.h"

namespace qelvor::briefing {

struct Metar {
  std::string text;      // the report as given, on one line, without "="
  bool special = false;  // SPECI
  std::string station;   // "KORL"
  int day = 0, hour = 0, minute = 0;  // of the observation, UTC
  bool missing = false;  // NIL: no report
  bool automated = false, corrected = false;
  std::optional<SurfaceWind> wind;
  std::optional<Visibility> visibility;
  std::vector<WeatherGroup> weather;
  std::vector<SkyLayer> sky;
  std::optional<double> temperatureC, dewPointC;  // to the tenth when the remarks give it
  std::optional<double> altimeterInHg;            // from A2992, or from Q1013
  std::optional<int> altimeterHpa;                // Q1013 as given
  std::string remarks;                            // after RMK

  std::optional<int> CeilingFt() const { return Ceiling(sky); }
};

/// One report: "METAR KORL 051753Z 27008KT ... RMK ...", the word METAR or
/// SPECI and the closing "=" optional. Throws BriefingError when there is
/// no station and day-time group; a group that is no group of the code is
/// skipped, and what follows is still read.
Metar ParseMetar(std::string_view report);

/// Every report of a text as the products print them: one report a line
/// (a line indented, or not starting with a station and its time, goes on
/// with the report before it), an "=" ending one, lines of METAR or SPECI
/// alone naming the kind of those after them, and headers before the first
/// report left aside. Throws BriefingError naming the line of a report
/// that cannot be read.
std::vector<Metar> ParseMetars(std::string_view text);

/// The longest METAR file taken: far more than a day of reports of every
/// field of a route.
inline constexpr std::size_t kLongestMetarText = 512 * 1024;

}  // namespace qelvor::briefing
