#include "briefing/metar.h"

#include "briefing/briefing_error.h"

namespace qelvor::briefing {
namespace {

constexpr double kInHgPerHpa = 0.0295300;

// M05, 12: whole degrees Celsius, M below zero.
std::optional<double> Degrees(std::string_view text) {
  bool negative = false;
  if (!text.empty() && text[0] == 'M') negative = true, text.remove_prefix(1);
  if (text.size() != 2 || !AllDigits(text)) return std::nullopt;
  const double value = Number(text);
  return negative ? -value : value;
}

// T01560094: the temperature and dew point in tenths, a 1 before each for
// below zero; the dew point may be left out (T0156).
void ReadTenths(std::string_view remarks, Metar& metar) {
  for (std::string_view group : Tokens(remarks)) {
    if ((group.size() != 9 && group.size() != 5) || group[0] != 'T' || !AllDigits(group.substr(1))) continue;
    const auto tenths = [](std::string_view part) -> std::optional<double> {
      if (part[0] != '0' && part[0] != '1') return std::nullopt;
      const double value = Number(part.substr(1)) / 10.0;
      return part[0] == '1' ? -value : value;
    };
    const std::optional<double> temperature = tenths(group.substr(1, 4));
    if (!temperature) continue;
    metar.temperatureC = temperature;
    if (group.size() == 9)
      if (const std::optional<double> dew = tenths(group.substr(5, 4))) metar.dewPointC = dew;
    return;
  }
}

}  // namespace

Metar ParseMetar(std::string_view report) {
  std::vector<std::string_view> tokens = Tokens(report);
  if (!tokens.empty() && tokens.back().back() == '=') {
    tokens.back().remove_suffix(1);
    if (tokens.back().empty()) tokens.pop_back();
  }
  Metar metar;
  for (std::string_view t : tokens) metar.text += (metar.text.empty() ? "" : " ") + std::string(t);
  std::size_t i = 0;
  if (i < tokens.size() && (tokens[i] == "METAR" || tokens[i] == "SPECI")) metar.special = tokens[i++] == "SPECI";
  if (i < tokens.size() && tokens[i] == "COR") metar.corrected = true, ++i;
  if (i >= tokens.size() || !IsStation(tokens[i]))
    throw BriefingError("no station at the start of the report");
  metar.station = std::string(tokens[i++]);
  if (i >= tokens.size() || !ReadDayTime(tokens[i], metar.day, metar.hour, metar.minute))
    throw BriefingError(metar.station + ": no day and time (DDHHMMZ) after the station");
  ++i;
  for (; i < tokens.size(); ++i) {
    const std::string_view t = tokens[i];
    if (t == "RMK") {
      for (++i; i < tokens.size(); ++i) metar.remarks += (metar.remarks.empty() ? "" : " ") + std::string(tokens[i]);
      break;
    }
    if (t == "NIL") {
      metar.missing = true;
    } else if (t == "AUTO") {
      metar.automated = true;
    } else if (t == "COR") {
      metar.corrected = true;
    } else if (!metar.wind && ReadWind(t)) {
      metar.wind = ReadWind(t);
    } else if (metar.wind && ReadVariableSector(t, *metar.wind)) {
      // the sector is kept with the wind
    } else if (Visibility v; !metar.visibility && ReadVisibility(tokens, i, v) > 0) {
      i += ReadVisibility(tokens, i, v) - 1;
      metar.visibility = v;
      if (t == "CAVOK") metar.sky.push_back({Cover::Clear, std::nullopt, ""});
    } else if (const auto sky = ReadSky(t)) {
      metar.sky.push_back(*sky);
    } else if (const auto weather = ReadWeather(t)) {
      metar.weather.push_back(*weather);
    } else if (const std::size_t slash = t.find('/');
               slash != std::string_view::npos && !metar.temperatureC && Degrees(t.substr(0, slash))) {
      metar.temperatureC = Degrees(t.substr(0, slash));
      metar.dewPointC = Degrees(t.substr(slash + 1));
    } else if (t.size() == 5 && (t[0] == 'A' || t[0] == 'Q') && AllDigits(t.substr(1))) {
      const int value = Number(t.substr(1));
      if (t[0] == 'A') {
        metar.altimeterInHg = value / 100.0;
      } else {
        metar.altimeterHpa = value;
        if (!metar.altimeterInHg) metar.altimeterInHg = value * kInHgPerHpa;
      }
    }
    // Anything else (runway visual range, recent weather, wind shear,
    // trend groups, a group garbled in transmission) is left as written.
  }
  ReadTenths(metar.remarks, metar);
  return metar;
}

std::vector<Metar> ParseMetars(std::string_view text) {
  std::vector<Metar> reports;
  for (const ReportText& report : SplitReports(text, {"METAR", "SPECI", "COR"})) {
    try {
      reports.push_back(ParseMetar(report.text));
    } catch (const BriefingError& e) {
      throw BriefingError("line " + std::to_string(report.line) + ": " + e.what());
    }
  }
  return reports;
}

}  // namespace qelvor::briefing
