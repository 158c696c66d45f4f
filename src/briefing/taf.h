#pragma once
// The terminal aerodrome forecast (TAF) as the official text product
// prints it, amendments and corrections included: the base conditions,
// then the change groups FM (from a time on, everything anew), BECMG (a
// change over a period, in force from its end), TEMPO and PROB30/PROB40
// (conditions for a while, or likely, beside the prevailing ones); and
// which of them are in force at a given time.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "briefing/report_groups.h"
#include "briefing/utc_time.h"

namespace qelvor::briefing {

/// What a group forecasts; a part the group leaves out is nullopt or empty.
struct ForecastConditions {
  std::optional<SurfaceWind> wind;
  std::optional<Visibility> visibility;
  std::vector<WeatherGroup> weather;
  bool noSignificantWeather = false;  // NSW: the weather before ends
  std::vector<SkyLayer> sky;

  std::optional<int> CeilingFt() const { return Ceiling(sky); }
};

enum class ChangeKind { Base, From, Becoming, Temporary, Probability };

struct DayHourMinute {
  int day = 0, hour = 0, minute = 0;
};

struct ForecastGroup {
  ChangeKind kind = ChangeKind::Base;
  int probability = 0;     // 30 or 40 for PROB, else 0
  bool temporary = false;  // PROB30 TEMPO
  DayHourMinute start, end;  // FM has only a start: its end is the next FM or the period's end
  ForecastConditions conditions;
  std::string text;  // as written, "TEMPO 0520/0524 3SM TSRA BKN025CB"
};

struct Taf {
  std::string text;  // the forecast on one line, without "="
  std::string station;
  bool amended = false, corrected = false;
  bool missing = false;    // NIL
  bool cancelled = false;  // CNL
  DayHourMinute issued;
  DayHourMinute validFrom, validTo;  // DDHH/DDHH, minute 0
  std::vector<ForecastGroup> groups;  // the base first
};

/// One forecast, the word TAF (and AMD, COR) optional. Throws BriefingError
/// without station, issue time or valid period, or for a change group
/// without its time.
Taf ParseTaf(std::string_view forecast);

/// Every forecast of a text, split as the reports of a product are
/// (SplitReports); throws BriefingError naming the line of one that cannot
/// be read.
std::vector<Taf> ParseTafs(std::string_view text);

inline constexpr std::size_t kLongestTafText = 512 * 1024;

/// The instants of a forecast: issued the last such day and time before
/// `near` (DayTimeBefore), the rest from the issue on.
struct PlacedTaf {
  Minutes issued = 0, validFrom = 0, validTo = 0;
  std::vector<Minutes> starts, ends;  // one per group
};
PlacedTaf Place(const Taf& taf, Minutes near);

/// What the forecast says for an instant.
struct ForecastAt {
  bool inPeriod = false;  // the instant lies within the valid period
  ForecastConditions prevailing;       // the base, the last FM begun, and the BECMG ended
  std::vector<const ForecastGroup*> beside;  // TEMPO, PROB and BECMG under way at the instant
};

/// The forecast's conditions at `at`; `taf` outlives the answer.
ForecastAt ConditionsAt(const Taf& taf, const PlacedTaf& placed, Minutes at);

/// The conditions of a group laid over the prevailing ones: what the group
/// leaves out stays as it was (for the flight category of a TEMPO).
ForecastConditions Overlay(const ForecastConditions& prevailing, const ForecastConditions& change);

}  // namespace qelvor::briefing
