#include "export/navlog/field_weather.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "briefing/density_altitude.h"
#include "briefing/flight_category.h"
#include "briefing/solar.h"
#include "briefing/wind_components.h"

namespace qelvor::exporting {
namespace {

using briefing::Minutes;

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// 1,400: feet as the page prints them.
std::string Feet(double feet) {
  const long whole = std::lround(feet);
  std::string digits = std::to_string(std::labs(whole));
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return (whole < 0 ? "-" : "") + digits;
}

std::string Degrees(double celsius) {
  return Format(std::fabs(celsius - std::round(celsius)) > 1e-9 ? "%.1f" : "%.0f", celsius);
}

// 0:27, 2:05: an age or a span in hours and minutes.
std::string Span(Minutes minutes) {
  char text[32];
  const Minutes m = std::llabs(minutes);
  std::snprintf(text, sizeof text, "%s%lld:%02lld", minutes < 0 ? "-" : "", static_cast<long long>(m / 60),
                static_cast<long long>(m % 60));
  return text;
}

std::string WindText(const briefing::SurfaceWind& wind) {
  if (wind.Calm()) return "calm";
  char text[64];
  if (wind.directionDeg) std::snprintf(text, sizeof text, "%03d/%d", *wind.directionDeg, wind.speedKt);
  else std::snprintf(text, sizeof text, "variable/%d", wind.speedKt);
  std::string s = text;
  if (wind.gustKt) s += " gusts " + std::to_string(*wind.gustKt);
  if (wind.variableFromDeg && wind.variableToDeg) {
    std::snprintf(text, sizeof text, ", varying %03d-%03d", *wind.variableFromDeg, *wind.variableToDeg);
    s += text;
  }
  return s + " KT true";
}

std::string SkyText(const std::vector<briefing::SkyLayer>& sky, std::optional<int> ceiling) {
  std::string s;
  for (const briefing::SkyLayer& layer : sky) {
    if (!s.empty()) s += " ";
    s += briefing::CoverCode(layer.cover);
    if (layer.baseFt) s += " " + Feet(*layer.baseFt);
    s += layer.cloud;
  }
  if (s.empty()) s = "sky not given";
  s += ceiling ? ", ceiling " + Feet(*ceiling) + " FT" : ", no ceiling";
  return s;
}

std::string ConditionsText(const std::optional<briefing::SurfaceWind>& wind,
                           const std::optional<briefing::Visibility>& visibility,
                           const std::vector<briefing::WeatherGroup>& weather,
                           const std::vector<briefing::SkyLayer>& sky, std::optional<int> ceiling) {
  const std::optional<briefing::FlightCategory> category = briefing::CategoryOf(ceiling, visibility);
  std::string s = category ? briefing::CategoryName(*category) : "category not known (no visibility)";
  if (wind) s += "   wind " + WindText(*wind);
  if (visibility) {
    const bool metres = visibility->text.size() == 4 && visibility->text.find_first_not_of("0123456789") == std::string::npos;
    s += "   visibility " + visibility->text + (metres ? " m" : "");
  }
  for (const briefing::WeatherGroup& w : weather) s += " " + w.text;
  s += "   " + SkyText(sky, ceiling);
  return s;
}

// Every runway end's components in the reported wind, the end with most
// headwind marked, those beyond the crosswind limit marked too.
std::vector<WeatherLine> RunwayLines(const std::vector<Runway>& runways, const briefing::SurfaceWind& wind,
                                     std::optional<double> limit) {
  std::vector<WeatherLine> lines;
  if (runways.empty()) {
    lines.push_back({"Runway winds: the database gives no runways for this field", false, false, true});
    return lines;
  }
  if (!wind.Calm() && !wind.directionDeg) {
    lines.push_back({"Runway winds: the wind is variable, any runway may take all " +
                         std::to_string(wind.gustKt.value_or(wind.speedKt)) + " KT across",
                     false, false, true});
    return lines;
  }
  struct End {
    std::string id;
    briefing::RunwayWind wind;
  };
  std::vector<End> ends;
  std::string unknown;
  for (const Runway& runway : runways)
    for (const RunwayEnd& end : runway.ends) {
      if (!end.trueHeadingDeg) {
        unknown += (unknown.empty() ? "" : ", ") + end.id;
        continue;
      }
      if (const auto w = briefing::RunwayWindOf(wind, *end.trueHeadingDeg)) ends.push_back({end.id, *w});
    }
  std::size_t best = 0;
  for (std::size_t i = 1; i < ends.size(); ++i)
    if (ends[i].wind.steady.headwindKt > ends[best].wind.steady.headwindKt + 1e-9) best = i;
  const auto part = [](const briefing::Components& c) {
    const double head = std::round(c.headwindKt), cross = std::round(c.crosswindKt);
    std::string s = head < 0 ? "tail " + Format("%.0f", -head) : "head " + Format("%.0f", head);
    s += "  cross " + Format("%.0f", std::fabs(cross));
    if (cross != 0) s += cross > 0 ? "R" : "L";
    return s;
  };
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const End& e = ends[i];
    std::string text = "RWY " + e.id + ": " + part(e.wind.steady);
    if (e.wind.gust) text += "   gusts: " + part(*e.wind.gust);
    const double worst = std::fabs((e.wind.gust ? *e.wind.gust : e.wind.steady).crosswindKt);
    const bool beyond = limit && worst > *limit + 1e-9;
    if (i == best && !wind.Calm()) text += "   << most headwind";
    if (beyond) text += "   BEYOND THE " + Format("%g", *limit) + " KT CROSSWIND LIMIT";
    lines.push_back({text, i == best && !wind.Calm(), beyond, true});
  }
  if (!unknown.empty())
    lines.push_back({"RWY " + unknown + ": no true heading in the database", false, false, true});
  return lines;
}

const briefing::Metar* LatestReport(const std::vector<briefing::Metar>& metars, const std::string& station,
                                    Minutes reference, Minutes* when) {
  const briefing::Metar* latest = nullptr;
  for (const briefing::Metar& m : metars) {
    if (m.station != station) continue;
    const Minutes t = briefing::DayTimeBefore(m.day, m.hour, m.minute, reference);
    if (!latest || t >= *when) latest = &m, *when = t;
  }
  return latest;
}

void ReportLines(const FieldOfFlight& field, const FieldBriefingInputs& inputs, Minutes reference,
                 std::vector<WeatherLine>& lines) {
  Minutes when = 0;
  const briefing::Metar* m = LatestReport(*inputs.metars, field.station, reference, &when);
  if (!m) {
    lines.push_back({"METAR: none for " + field.station + " in the file", false, true});
    return;
  }
  const Minutes age = reference - when;
  const bool old = age > kOldestReportMinutes || briefing::DateOf(when).day != briefing::DateOf(reference).day;
  std::string head = std::string(m->special ? "SPECI " : "METAR ") + briefing::DayClockText(when);
  head += age >= 0 ? ", " + Span(age) + " before " + briefing::ClockText(reference)
                   : ", " + Span(-age) + " after " + briefing::ClockText(reference);
  if (old) head += "   OLD";
  lines.push_back({head, true, old});
  lines.push_back({m->text, false, false, true});
  if (m->missing) {
    lines.push_back({"the report is missing (NIL)", false, true, true});
    return;
  }
  lines.push_back({ConditionsText(m->wind, m->visibility, m->weather, m->sky, m->CeilingFt()), true, false, true});
  std::string air;
  if (m->temperatureC) air += "temperature " + Degrees(*m->temperatureC) + " C";
  if (m->dewPointC) air += ", dew point " + Degrees(*m->dewPointC) + " C";
  if (m->altimeterInHg) air += (air.empty() ? "" : "   ") + Format("altimeter %.2f", *m->altimeterInHg);
  const std::optional<int> elevation = field.facts ? field.facts->elevationFt : std::nullopt;
  if (m->temperatureC && m->altimeterInHg && elevation) {
    air += "   density altitude " +
           Feet(briefing::DensityAltitudeFt(*elevation, *m->altimeterInHg, *m->temperatureC)) + " FT";
  } else {
    air += "   density altitude not known (elevation, altimeter or temperature missing)";
  }
  lines.push_back({air, false, false, true});
  if (m->wind) {
    const std::vector<WeatherLine> runways = RunwayLines(field.runways, *m->wind, inputs.crosswindLimitKt);
    lines.insert(lines.end(), runways.begin(), runways.end());
  }
}

void ForecastLines(const FieldOfFlight& field, const FieldBriefingInputs& inputs, std::vector<WeatherLine>& lines) {
  const briefing::Taf* taf = nullptr;
  briefing::PlacedTaf placed;
  const Minutes at = field.at.value_or(inputs.now);
  for (const briefing::Taf& t : *inputs.tafs) {
    if (t.station != field.station) continue;
    const briefing::PlacedTaf p = briefing::Place(t, at);
    if (!taf || p.issued >= placed.issued) taf = &t, placed = p;  // the latest, amendments included
  }
  const std::string when = field.at ? " at " + briefing::ClockText(at) : " now";
  if (!taf) {
    lines.push_back({"TAF: none for " + field.station + " in the file", false, true});
    return;
  }
  std::string head = "TAF" + when + std::string(taf->amended ? " (AMD issued " : " (issued ") +
                     briefing::DayClockText(placed.issued) + ")";
  if (taf->missing || taf->cancelled) {
    lines.push_back({head + (taf->missing ? ": NIL, no forecast" : ": cancelled"), true, true});
    return;
  }
  const briefing::ForecastAt f = briefing::ConditionsAt(*taf, placed, at);
  if (!f.inPeriod) {
    lines.push_back({head + ": outside its valid period " + briefing::DayClockText(placed.validFrom) + " to " +
                         briefing::DayClockText(placed.validTo), true, true});
    return;
  }
  lines.push_back({head, true});
  const briefing::ForecastConditions& p = f.prevailing;
  lines.push_back({ConditionsText(p.wind, p.visibility, p.weather, p.sky, p.CeilingFt()), true, false, true});
  for (const briefing::ForecastGroup* g : f.beside) {
    const briefing::ForecastConditions c = briefing::Overlay(p, g->conditions);
    const auto category = briefing::CategoryOf(c.CeilingFt(), c.visibility);
    const std::string name = category ? briefing::CategoryName(*category) : "?";
    lines.push_back({"beside it: " + g->text + "   (" + name + ")", false,
                     category && category != briefing::CategoryOf(p.CeilingFt(), p.visibility), true});
  }
}

void SunLines(const FieldOfFlight& field, Minutes at, std::vector<WeatherLine>& lines) {
  // The local day of the time: the UTC date of the nearest local noon.
  const Minutes noonOffset = static_cast<Minutes>(std::llround(-4 * field.position.lon));
  const briefing::CivilDate day = briefing::DateOf(at - noonOffset);
  const briefing::SunEvents sun = briefing::SunAt(day, field.position.lat, field.position.lon, briefing::kSunriseZenithDeg);
  const briefing::SunEvents civil =
      briefing::SunAt(day, field.position.lat, field.position.lon, briefing::kCivilTwilightZenithDeg);
  std::string s = "Sun: ";
  if (sun.morning && sun.evening) {
    s += "rise " + briefing::ClockText(*sun.morning) + "   set " + briefing::ClockText(*sun.evening);
  } else {
    s += sun.alwaysAbove ? "up all day" : "does not rise";
  }
  if (civil.evening) s += "   civil twilight ends " + briefing::ClockText(*civil.evening);
  const bool night = briefing::IsNight(at, field.position.lat, field.position.lon);
  s += night ? "   NIGHT at " : "   day at ";
  s += briefing::ClockText(at) + " (14 CFR 1.1)";
  lines.push_back({s, night, false});
  if (sun.morning && sun.evening) {
    // 61.57(b): the landings that count for carrying passengers at night
    // are made from an hour after sunset to an hour before sunrise.
    const briefing::SunEvents next = briefing::SunAt(briefing::DateOf(briefing::At(day, 12, 0) + 1440),
                                                     field.position.lat, field.position.lon,
                                                     briefing::kSunriseZenithDeg);
    std::string p = "Passenger night currency (14 CFR 61.57(b)) counts from " +
                    briefing::ClockText(*sun.evening + 60);
    if (next.morning) p += " to " + briefing::ClockText(*next.morning - 60);
    lines.push_back({p, false, false, true});
  }
}

}  // namespace

std::string ReportStation(const std::string& ident, const AirportFacts* facts) {
  if (facts && !facts->icaoId.empty()) return facts->icaoId;
  return ident.size() == 4 ? ident : "K" + ident;
}

std::vector<FieldWeather> BriefFields(const std::vector<FieldOfFlight>& fields, const FieldBriefingInputs& inputs) {
  std::vector<FieldWeather> sections;
  if (!inputs.metars && !inputs.tafs && !inputs.time) return sections;
  for (const FieldOfFlight& field : fields) {
    FieldWeather section;
    section.title = field.role + " " + field.ident + " (" + field.station + ")";
    if (field.at)
      section.title += std::string(field.role == "DEPARTURE" ? "   departing " : "   ETA ") +
                       briefing::DayClockText(*field.at);
    if (field.facts && field.facts->elevationFt) section.title += "   elevation " + Feet(*field.facts->elevationFt) + " FT";
    if (inputs.metars) ReportLines(field, inputs, inputs.time.value_or(inputs.now), section.lines);
    if (inputs.tafs) ForecastLines(field, inputs, section.lines);
    if (field.daylight && field.at) SunLines(field, *field.at, section.lines);
    if (!section.lines.empty()) sections.push_back(section);
  }
  return sections;
}

std::string NightArrivalReason(GeoPoint destination, briefing::Minutes eta) {
  if (!briefing::IsNight(eta, destination.lat, destination.lon)) return "";
  const Minutes noonOffset = static_cast<Minutes>(std::llround(-4 * destination.lon));
  const briefing::CivilDate day = briefing::DateOf(eta - noonOffset);
  const briefing::SunEvents civil =
      briefing::SunAt(day, destination.lat, destination.lon, briefing::kCivilTwilightZenithDeg);
  std::string reason = "night arrival " + briefing::ClockText(eta);
  if (civil.evening && eta >= *civil.evening)
    reason += ", after civil twilight ends " + briefing::ClockText(*civil.evening);
  else if (civil.morning && eta < *civil.morning)
    reason += ", before civil twilight begins " + briefing::ClockText(*civil.morning);
  return reason;
}

}  // namespace qelvor::exporting
