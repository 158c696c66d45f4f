#include "briefing/report_groups.h"

#include <array>
#include <cmath>

namespace qelvor::briefing {
namespace {

constexpr double kMetresPerStatuteMile = 1609.344;
constexpr double kKnotsPerMetrePerSecond = 1.943844;

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// "1/2", "3/4", "5": the value of a whole number or a fraction.
std::optional<double> Miles(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return AllDigits(text) && text.size() <= 2 ? std::optional<double>(Number(text)) : std::nullopt;
  const std::string_view top = text.substr(0, slash), bottom = text.substr(slash + 1);
  if (!AllDigits(top) || !AllDigits(bottom) || top.size() > 2 || bottom.size() > 2 || Number(bottom) == 0)
    return std::nullopt;
  return static_cast<double>(Number(top)) / Number(bottom);
}

}  // namespace

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits.substr(0, 9)) value = value * 10 + (c - '0');
  return value;
}

std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r' && text[i] != '\n') ++i;
    if (i > start) tokens.push_back(text.substr(start, i - start));
  }
  return tokens;
}

bool IsStation(std::string_view token) {
  if (token.size() != 4 || token[0] < 'A' || token[0] > 'Z') return false;
  for (char c : token)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

bool ReadDayTime(std::string_view token, int& day, int& hour, int& minute) {
  if (token.size() != 7 || token[6] != 'Z' || !AllDigits(token.substr(0, 6))) return false;
  day = Number(token.substr(0, 2));
  hour = Number(token.substr(2, 2));
  minute = Number(token.substr(4, 2));
  return day >= 1 && day <= 31 && hour <= 24 && minute <= 59 && (hour < 24 || minute == 0);
}

std::vector<ReportText> SplitReports(std::string_view text, const std::vector<std::string_view>& kinds) {
  const auto isKind = [&kinds](std::string_view token) {
    for (std::string_view k : kinds)
      if (token == k) return true;
    return false;
  };
  std::vector<ReportText> reports;
  bool open = false;
  std::string pending;  // kind words on a line of their own
  int number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    const std::vector<std::string_view> tokens = Tokens(line);
    if (tokens.empty()) continue;
    std::size_t words = 0;
    while (words < tokens.size() && isKind(tokens[words])) ++words;
    int day = 0, hour = 0, minute = 0;
    const bool starts = words + 1 < tokens.size() && IsStation(tokens[words]) &&
                        ReadDayTime(tokens[words + 1], day, hour, minute);
    const bool heading = tokens.size() >= 3 && tokens[0].size() == 6 && IsStation(tokens[0].substr(0, 4)) &&
                         AllDigits(tokens[0].substr(4)) && IsStation(tokens[1]) &&
                         tokens[2].size() == 6 && AllDigits(tokens[2]);
    if (heading) {
      open = false;
      pending.clear();
      continue;
    }
    if (words == tokens.size()) {
      pending.clear();
      for (std::string_view w : tokens) pending += std::string(w) + " ";
      open = false;
      continue;
    }
    if (starts) {
      reports.push_back({number, pending});
      pending.clear();
      open = true;
    } else if (!open) {
      continue;
    }
    for (std::string_view t : tokens) {
      if (!open) break;
      const bool closes = t.back() == '=';
      if (closes) t.remove_suffix(1);
      if (!t.empty()) {
        std::string& joined = reports.back().text;
        if (!joined.empty() && joined.back() != ' ') joined += ' ';
        joined += t;
      }
      if (closes) open = false;
    }
    if (end == text.size()) break;
  }
  for (ReportText& r : reports)
    while (!r.text.empty() && r.text.back() == ' ') r.text.pop_back();
  return reports;
}

std::optional<int> Ceiling(const std::vector<SkyLayer>& sky) {
  std::optional<int> lowest;
  for (const SkyLayer& layer : sky)
    if ((layer.cover == Cover::Broken || layer.cover == Cover::Overcast ||
         layer.cover == Cover::VerticalVisibility) && layer.baseFt && (!lowest || *layer.baseFt < *lowest))
      lowest = layer.baseFt;
  return lowest;
}

std::optional<SurfaceWind> ReadWind(std::string_view group) {
  const bool knots = EndsWith(group, "KT"), metres = EndsWith(group, "MPS");
  if (!knots && !metres) return std::nullopt;
  std::string_view body = group.substr(0, group.size() - (knots ? 2 : 3));
  if (body.size() < 5) return std::nullopt;
  SurfaceWind wind;
  const std::string_view direction = body.substr(0, 3);
  if (direction != "VRB") {
    if (!AllDigits(direction) || Number(direction) > 360 || Number(direction) % 10 != 0) return std::nullopt;
    wind.directionDeg = Number(direction);
  }
  body.remove_prefix(3);
  const std::size_t gust = body.find('G');
  const std::string_view speed = body.substr(0, gust);
  if (!AllDigits(speed) || speed.size() < 2 || speed.size() > 3) return std::nullopt;
  const auto convert = [metres](int value) {
    return metres ? static_cast<int>(std::lround(value * kKnotsPerMetrePerSecond)) : value;
  };
  wind.speedKt = convert(Number(speed));
  if (gust != std::string_view::npos) {
    const std::string_view gusts = body.substr(gust + 1);
    if (!AllDigits(gusts) || gusts.size() < 2 || gusts.size() > 3) return std::nullopt;
    wind.gustKt = convert(Number(gusts));
  }
  if (wind.directionDeg && *wind.directionDeg == 0 && wind.speedKt > 0) return std::nullopt;
  return wind;
}

bool ReadVariableSector(std::string_view group, SurfaceWind& wind) {
  if (group.size() != 7 || group[3] != 'V') return false;
  const std::string_view from = group.substr(0, 3), to = group.substr(4);
  if (!AllDigits(from) || !AllDigits(to) || Number(from) > 360 || Number(to) > 360) return false;
  wind.variableFromDeg = Number(from);
  wind.variableToDeg = Number(to);
  return true;
}

std::size_t ReadVisibility(const std::vector<std::string_view>& tokens, std::size_t i,
                           Visibility& visibility) {
  if (i >= tokens.size()) return 0;
  const std::string_view token = tokens[i];
  if (token == "CAVOK") {
    visibility = {10000 / kMetresPerStatuteMile, false, true, "CAVOK"};
    return 1;
  }
  if (token.size() == 4 && AllDigits(token)) {  // metres; 9999 is 10 km or more
    const int metres = Number(token);
    visibility = {metres / kMetresPerStatuteMile, false, metres == 9999, std::string(token)};
    return 1;
  }
  // "1 1/2SM": a whole mile and its fraction in two groups.
  if (AllDigits(token) && token.size() == 1 && i + 1 < tokens.size() && EndsWith(tokens[i + 1], "SM") &&
      tokens[i + 1].find('/') != std::string_view::npos) {
    const std::optional<double> fraction = Miles(tokens[i + 1].substr(0, tokens[i + 1].size() - 2));
    if (!fraction || *fraction >= 1) return 0;
    visibility = {Number(token) + *fraction, false, false,
                  std::string(token) + " " + std::string(tokens[i + 1])};
    return 2;
  }
  if (!EndsWith(token, "SM")) return 0;
  std::string_view body = token.substr(0, token.size() - 2);
  Visibility v;
  v.text = std::string(token);
  if (StartsWith(body, "M")) v.lessThan = true, body.remove_prefix(1);
  else if (StartsWith(body, "P")) v.moreThan = true, body.remove_prefix(1);
  const std::optional<double> miles = Miles(body);
  if (!miles) return 0;
  v.statuteMiles = *miles;
  visibility = v;
  return 1;
}

std::optional<WeatherGroup> ReadWeather(std::string_view group) {
  static const std::array<std::string_view, 8> kDescriptors = {"MI", "PR", "BC", "DR", "BL", "SH", "TS", "FZ"};
  static const std::array<std::string_view, 22> kPhenomena = {
      "DZ", "RA", "SN", "SG", "IC", "PL", "GR", "GS", "UP", "BR", "FG",
      "FU", "VA", "DU", "SA", "HZ", "PY", "PO", "SQ", "FC", "SS", "DS"};
  WeatherGroup weather;
  weather.text = std::string(group);
  std::string_view rest = group;
  if (StartsWith(rest, "-") || StartsWith(rest, "+")) weather.intensity = rest.substr(0, 1), rest.remove_prefix(1);
  else if (StartsWith(rest, "VC")) weather.intensity = "VC", rest.remove_prefix(2);
  for (std::string_view d : kDescriptors)
    if (StartsWith(rest, d)) {
      weather.descriptor = d;
      rest.remove_prefix(2);
      break;
    }
  while (!rest.empty()) {
    bool known = false;
    for (std::string_view p : kPhenomena)
      if (StartsWith(rest, p)) {
        weather.phenomena.emplace_back(p);
        rest.remove_prefix(2);
        known = true;
        break;
      }
    if (!known) return std::nullopt;
  }
  // A group of its own needs a phenomenon, or thunder or showers alone
  // (TS, VCSH); "-" or "FZ" alone is no weather.
  if (weather.phenomena.empty() && weather.descriptor != "TS" && weather.descriptor != "SH") return std::nullopt;
  if (weather.phenomena.size() > 3) return std::nullopt;
  return weather;
}

std::optional<SkyLayer> ReadSky(std::string_view group) {
  if (group == "SKC" || group == "CLR" || group == "NSC" || group == "NCD")
    return SkyLayer{Cover::Clear, std::nullopt, ""};
  struct Code {
    std::string_view text;
    Cover cover;
  };
  static const std::array<Code, 5> kCodes = {{{"FEW", Cover::Few}, {"SCT", Cover::Scattered},
                                              {"BKN", Cover::Broken}, {"OVC", Cover::Overcast},
                                              {"VV", Cover::VerticalVisibility}}};
  for (const Code& code : kCodes) {
    if (!StartsWith(group, code.text)) continue;
    std::string_view rest = group.substr(code.text.size());
    if (rest.size() < 3) return std::nullopt;
    SkyLayer layer{code.cover, std::nullopt, ""};
    const std::string_view height = rest.substr(0, 3);
    if (AllDigits(height)) layer.baseFt = Number(height) * 100;
    else if (height != "///") return std::nullopt;
    rest.remove_prefix(3);
    if (rest == "CB" || rest == "TCU") layer.cloud = rest;
    else if (!rest.empty() && rest != "///") return std::nullopt;
    return layer;
  }
  return std::nullopt;
}

const char* CoverCode(Cover cover) {
  switch (cover) {
    case Cover::Few: return "FEW";
    case Cover::Scattered: return "SCT";
    case Cover::Broken: return "BKN";
    case Cover::Overcast: return "OVC";
    case Cover::VerticalVisibility: return "VV";
    case Cover::Clear: break;
  }
  return "CLR";
}

}  // namespace qelvor::briefing
