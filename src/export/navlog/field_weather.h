#pragma once
// What the navigation log says of the weather and the daylight at each end
// of the flight: for the departure at its time, the destination and the
// alternate at their ETA, the latest report of the field (its age, flight
// category, density altitude and every runway's wind), the forecast in
// force then with its temporary changes, and the sun's times; each as
// lines of text ready to print.

#include <optional>
#include <string>
#include <vector>

#include "briefing/metar.h"
#include "briefing/taf.h"
#include "briefing/utc_time.h"
#include "export/navlog/projection.h"
#include "route/airport_facts.h"

namespace qelvor::exporting {

/// A report older than this before the time of the flight is marked old.
inline constexpr briefing::Minutes kOldestReportMinutes = 120;

struct FieldOfFlight {
  std::string role;     // "DEPARTURE", "DESTINATION", "ALTERNATE"
  std::string ident;    // as charted, "ORL"
  std::string station;  // as the reports name it, "KORL"
  const AirportFacts* facts = nullptr;
  // Its runways: the facts' own, or those the facts file keeps apart for
  // the airports asked for (RunwaysOf).
  std::vector<Runway> runways;
  GeoPoint position;
  std::optional<briefing::Minutes> at;  // the departure time or the ETA
  bool daylight = false;                // the sun's times are shown
};

struct FieldBriefingInputs {
  std::optional<std::vector<briefing::Metar>> metars;  // --metar
  std::optional<std::vector<briefing::Taf>> tafs;      // --taf
  std::optional<briefing::Minutes> time;  // --time: the reports are aged by it
  briefing::Minutes now = 0;              // without it, by the clock
  std::optional<double> crosswindLimitKt;
};

struct WeatherLine {
  std::string text;
  bool bold = false;
  bool warning = false;  // printed in red
  bool indent = false;
};

struct FieldWeather {
  std::string title;  // "DESTINATION LNA (KLNA)  ETA 2320Z 5 JAN"
  std::vector<WeatherLine> lines;
};

/// The station the reports name a field by: the facts' ICAO identifier,
/// else the identifier itself when it has four letters, else K and it.
std::string ReportStation(const std::string& ident, const AirportFacts* facts);

/// The fields' sections; empty without reports, forecasts or a time.
std::vector<FieldWeather> BriefFields(const std::vector<FieldOfFlight>& fields, const FieldBriefingInputs& inputs);

/// Why the night's reserve applies to an arrival at `eta` at a position,
/// or empty by day: "night arrival 2329Z, after civil twilight ends 2306Z".
std::string NightArrivalReason(GeoPoint destination, briefing::Minutes eta);

}  // namespace qelvor::exporting
