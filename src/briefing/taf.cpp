#include "briefing/taf.h"

#include "briefing/briefing_error.h"

namespace qelvor::briefing {
namespace {

// DDHH/DDHH, hours 00 to 24.
bool ReadPeriod(std::string_view token, DayHourMinute& from, DayHourMinute& to) {
  if (token.size() != 9 || token[4] != '/' || !AllDigits(token.substr(0, 4)) || !AllDigits(token.substr(5)))
    return false;
  from = {Number(token.substr(0, 2)), Number(token.substr(2, 2)), 0};
  to = {Number(token.substr(5, 2)), Number(token.substr(7, 2)), 0};
  const auto good = [](const DayHourMinute& t) { return t.day >= 1 && t.day <= 31 && t.hour <= 24; };
  return good(from) && good(to);
}

// FM052200: day, hour, minute.
bool ReadFrom(std::string_view token, DayHourMinute& start) {
  if (token.size() != 8 || token.substr(0, 2) != "FM" || !AllDigits(token.substr(2))) return false;
  start = {Number(token.substr(2, 2)), Number(token.substr(4, 2)), Number(token.substr(6, 2))};
  return start.day >= 1 && start.day <= 31 && start.hour <= 24 && start.minute <= 59;
}

bool IsChangeStart(std::string_view token) {
  DayHourMinute ignored;
  return token == "BECMG" || token == "TEMPO" || token == "PROB30" || token == "PROB40" ||
         ReadFrom(token, ignored);
}

// The groups of conditions from tokens[i] to the next change group.
std::size_t ReadConditions(const std::vector<std::string_view>& tokens, std::size_t i,
                           ForecastConditions& conditions) {
  for (; i < tokens.size() && !IsChangeStart(tokens[i]); ++i) {
    const std::string_view t = tokens[i];
    if (t == "NSW") {
      conditions.noSignificantWeather = true;
    } else if (const auto wind = conditions.wind ? std::nullopt : ReadWind(t)) {
      conditions.wind = wind;
    } else if (conditions.wind && ReadVariableSector(t, *conditions.wind)) {
      // the sector is kept with the wind
    } else if (Visibility v; !conditions.visibility && ReadVisibility(tokens, i, v) > 0) {
      i += ReadVisibility(tokens, i, v) - 1;
      conditions.visibility = v;
      if (t == "CAVOK") conditions.sky.push_back({Cover::Clear, std::nullopt, ""});
    } else if (const auto sky = ReadSky(t)) {
      conditions.sky.push_back(*sky);
    } else if (const auto weather = ReadWeather(t)) {
      conditions.weather.push_back(*weather);
    }
    // Wind shear (WS020/27045KT), temperature (TX32/0520Z), icing and
    // turbulence groups and remarks are left as written.
  }
  return i;
}

Minutes Next(const DayHourMinute& t, Minutes after) { return NextDayTime(t.day, t.hour, t.minute, after); }

}  // namespace

Taf ParseTaf(std::string_view forecast) {
  std::vector<std::string_view> tokens = Tokens(forecast);
  if (!tokens.empty() && tokens.back().back() == '=') {
    tokens.back().remove_suffix(1);
    if (tokens.back().empty()) tokens.pop_back();
  }
  Taf taf;
  for (std::string_view t : tokens) taf.text += (taf.text.empty() ? "" : " ") + std::string(t);
  std::size_t i = 0;
  for (; i < tokens.size() && (tokens[i] == "TAF" || tokens[i] == "AMD" || tokens[i] == "COR"); ++i) {
    if (tokens[i] == "AMD") taf.amended = true;
    if (tokens[i] == "COR") taf.corrected = true;
  }
  if (i >= tokens.size() || !IsStation(tokens[i])) throw BriefingError("no station at the start of the forecast");
  taf.station = std::string(tokens[i++]);
  if (i >= tokens.size() || !ReadDayTime(tokens[i], taf.issued.day, taf.issued.hour, taf.issued.minute))
    throw BriefingError(taf.station + ": no issue time (DDHHMMZ) after the station");
  ++i;
  if (i < tokens.size() && tokens[i] == "NIL") {
    taf.missing = true;
    return taf;
  }
  if (i >= tokens.size() || !ReadPeriod(tokens[i], taf.validFrom, taf.validTo))
    throw BriefingError(taf.station + ": no valid period (DDHH/DDHH) after the issue time");
  ++i;
  if (i < tokens.size() && tokens[i] == "CNL") {
    taf.cancelled = true;
    return taf;
  }
  ForecastGroup base;
  base.start = taf.validFrom;
  base.end = taf.validTo;
  std::size_t first = i;
  i = ReadConditions(tokens, i, base.conditions);
  for (std::size_t k = first; k < i; ++k) base.text += (base.text.empty() ? "" : " ") + std::string(tokens[k]);
  taf.groups.push_back(base);
  while (i < tokens.size()) {
    ForecastGroup group;
    first = i;
    const std::string_view t = tokens[i++];
    if (ReadFrom(t, group.start)) {
      group.kind = ChangeKind::From;
      group.end = taf.validTo;
    } else {
      if (t == "BECMG") group.kind = ChangeKind::Becoming;
      else if (t == "TEMPO") group.kind = ChangeKind::Temporary;
      else group.kind = ChangeKind::Probability, group.probability = t == "PROB30" ? 30 : 40;
      if (group.kind == ChangeKind::Probability && i < tokens.size() && tokens[i] == "TEMPO")
        group.temporary = true, ++i;
      if (i >= tokens.size() || !ReadPeriod(tokens[i], group.start, group.end))
        throw BriefingError(taf.station + ": " + std::string(t) + " without its period (DDHH/DDHH)");
      ++i;
    }
    i = ReadConditions(tokens, i, group.conditions);
    for (std::size_t k = first; k < i; ++k) group.text += (group.text.empty() ? "" : " ") + std::string(tokens[k]);
    taf.groups.push_back(group);
  }
  return taf;
}

std::vector<Taf> ParseTafs(std::string_view text) {
  std::vector<Taf> forecasts;
  for (const ReportText& report : SplitReports(text, {"TAF", "AMD", "COR"})) {
    try {
      forecasts.push_back(ParseTaf(report.text));
    } catch (const BriefingError& e) {
      throw BriefingError("line " + std::to_string(report.line) + ": " + e.what());
    }
  }
  return forecasts;
}

PlacedTaf Place(const Taf& taf, Minutes near) {
  PlacedTaf placed;
  placed.issued = DayTimeBefore(taf.issued.day, taf.issued.hour, taf.issued.minute, near);
  // The period may begin a little before the issue (an amendment).
  placed.validFrom = Next(taf.validFrom, placed.issued - 1440);
  placed.validTo = Next(taf.validTo, placed.validFrom + 1);
  for (const ForecastGroup& g : taf.groups) {
    const Minutes start = g.kind == ChangeKind::Base ? placed.validFrom : Next(g.start, placed.validFrom);
    placed.starts.push_back(start);
    placed.ends.push_back(g.kind == ChangeKind::From || g.kind == ChangeKind::Base
                              ? placed.validTo
                              : Next(g.end, start + 1));
  }
  // An FM group lasts to the next one.
  for (std::size_t k = 0; k < taf.groups.size(); ++k) {
    if (taf.groups[k].kind != ChangeKind::From && taf.groups[k].kind != ChangeKind::Base) continue;
    for (std::size_t n = k + 1; n < taf.groups.size(); ++n)
      if (taf.groups[n].kind == ChangeKind::From) {
        placed.ends[k] = placed.starts[n];
        break;
      }
  }
  return placed;
}

ForecastConditions Overlay(const ForecastConditions& prevailing, const ForecastConditions& change) {
  ForecastConditions result = prevailing;
  if (change.wind) result.wind = change.wind;
  if (change.visibility) result.visibility = change.visibility;
  if (!change.weather.empty() || change.noSignificantWeather) {
    result.weather = change.weather;
    result.noSignificantWeather = change.noSignificantWeather;
  }
  if (!change.sky.empty()) result.sky = change.sky;
  return result;
}

ForecastAt ConditionsAt(const Taf& taf, const PlacedTaf& placed, Minutes at) {
  ForecastAt answer;
  answer.inPeriod = !taf.groups.empty() && at >= placed.validFrom && at < placed.validTo;
  for (std::size_t k = 0; k < taf.groups.size(); ++k) {
    const ForecastGroup& g = taf.groups[k];
    const Minutes start = placed.starts[k], end = placed.ends[k];
    switch (g.kind) {
      case ChangeKind::Base:
        answer.prevailing = g.conditions;
        break;
      case ChangeKind::From:
        if (start <= at) answer.prevailing = g.conditions;
        break;
      case ChangeKind::Becoming:
        if (end <= at) answer.prevailing = Overlay(answer.prevailing, g.conditions);
        else if (start <= at) answer.beside.push_back(&g);
        break;
      case ChangeKind::Temporary:
      case ChangeKind::Probability:
        if (start <= at && at < end) answer.beside.push_back(&g);
        break;
    }
  }
  // A TEMPO or BECMG of an FM period that has since given way is no
  // longer beside the conditions in force.
  std::size_t lastFrom = 0;
  for (std::size_t n = 0; n < taf.groups.size(); ++n)
    if (taf.groups[n].kind == ChangeKind::From && placed.starts[n] <= at) lastFrom = n;
  std::vector<const ForecastGroup*> kept;
  for (const ForecastGroup* g : answer.beside)
    if (g > &taf.groups[lastFrom]) kept.push_back(g);
  answer.beside = kept;
  return answer;
}

}  // namespace qelvor::briefing
