#include "briefing/winds_aloft.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "briefing/briefing_error.h"
#include "platform/text.h"

namespace qelvor::briefing {
namespace {

constexpr int kDefaultNegativeAboveFt = 24000;

bool IsIdentChar(char c) { return (c >= 'A' && c <= 'Z') || IsDigit(c); }

std::string_view Trim(std::string_view s) { return TrimBlanks(s, " \t\r"); }

// The most digits a figure of the forecast has: a level of feet.
constexpr std::size_t kMostDigits = 5;

int Digits(std::string_view s) {
  int value = 0;
  for (char c : s) value = value * 10 + (c - '0');
  return value;
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!IsDigit(c)) return false;
  return true;
}

// The word after `key` in a header line ("VALID 021800Z" gives 021800Z).
std::string WordAfter(std::string_view line, std::string_view key) {
  const std::size_t at = line.find(key);
  if (at == std::string_view::npos) return "";
  std::string_view rest = Trim(line.substr(at + key.size()));
  std::string_view word = rest.substr(0, rest.find(' '));
  while (!word.empty() && word.back() == '.') word.remove_suffix(1);
  return std::string(word);
}

struct LevelColumn {
  int feet = 0;
  std::size_t end = 0;  // one past the last column of its figure on the FT line
};

std::vector<LevelColumn> LevelColumns(std::string_view line, int lineNumber) {
  std::vector<LevelColumn> columns;
  std::size_t i = 2;  // after "FT"
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < line.size() && IsDigit(line[i])) ++i;
    if (i == start || i - start > kMostDigits || (i < line.size() && line[i] != ' ' && line[i] != '\r'))
      throw BriefingError("winds line " + std::to_string(lineNumber) + ": the FT line holds a level that is no number");
    columns.push_back({Digits(line.substr(start, i - start)), i});
  }
  if (columns.empty())
    throw BriefingError("winds line " + std::to_string(lineNumber) + ": the FT line names no level");
  // A wind between two levels is worked from their heights: they rise.
  for (std::size_t k = 1; k < columns.size(); ++k)
    if (columns[k].feet <= columns[k - 1].feet)
      throw BriefingError("winds line " + std::to_string(lineNumber) + ": the FT line's levels do not rise");
  return columns;
}

[[noreturn]] void BadGroup(std::string_view group) {
  throw BriefingError("\"" + std::string(group) + "\" is no wind group");
}

}  // namespace

std::optional<LevelForecast> DecodeWindGroup(std::string_view group, int levelFt,
                                             int negativeAboveFt) {
  group = Trim(group);
  if (group.empty()) return std::nullopt;
  if (group.size() < 4 || !AllDigits(group.substr(0, 4))) BadGroup(group);
  LevelForecast level;
  level.hasWind = true;
  int dd = Digits(group.substr(0, 2));
  int ss = Digits(group.substr(2, 2));
  if (dd == 99 && ss == 0) {
    level.direction = 0;
    level.speed = 0;
  } else {
    if (dd >= 51 && dd <= 86) {
      dd -= 50;
      ss += 100;
    }
    if (dd < 1 || dd > 36) BadGroup(group);
    level.direction = dd * 10;
    level.speed = ss;
  }
  std::string_view temp = group.substr(4);
  if (temp.empty()) return level;
  int sign = -1;
  if (temp.front() == '+' || temp.front() == '-') {
    sign = temp.front() == '+' ? 1 : -1;
    temp.remove_prefix(1);
  } else if (levelFt <= negativeAboveFt) {
    BadGroup(group);  // an unsigned temperature is negative only above the level the text names
  }
  if (temp.size() != 2 || !AllDigits(temp)) BadGroup(group);
  level.temperature = sign * Digits(temp);
  return level;
}

WindsAloft ParseWindsAloft(std::string_view text) {
  WindsAloft forecast;
  std::vector<LevelColumn> columns;
  int negativeAbove = kDefaultNegativeAboveFt;
  int lineNumber = 0;
  while (!text.empty()) {
    std::string_view line = TakeLine(text);
    ++lineNumber;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.starts_with("FT ")) {
      // The stations' groups stand under one line of levels.
      if (!columns.empty())
        throw BriefingError("winds line " + std::to_string(lineNumber) +
                            ": a second FT line; give one forecast's text at a time");
      columns = LevelColumns(line, lineNumber);
      forecast.levelsFt.clear();
      for (const LevelColumn& c : columns) forecast.levelsFt.push_back(c.feet);
      continue;
    }
    if (line.find("DATA BASED ON") != std::string_view::npos)
      forecast.basedOn = WordAfter(line, "DATA BASED ON");
    if (line.starts_with("VALID")) {
      forecast.valid = WordAfter(line, "VALID");
      forecast.forUse = WordAfter(line, "FOR USE");
      const std::string above = WordAfter(line, "TEMPS NEG ABV");
      if (AllDigits(above) && above.size() <= kMostDigits) negativeAbove = Digits(above);
      continue;
    }
    // A station line: three letters or digits, then the groups.
    if (columns.empty() || line.size() < 3 || !IsIdentChar(line[0]) || !IsIdentChar(line[1]) ||
        !IsIdentChar(line[2]) || (line.size() > 3 && line[3] != ' '))
      continue;
    WindsAloftStation station;
    station.id = std::string(line.substr(0, 3));
    std::size_t from = 3;
    for (const LevelColumn& c : columns) {
      std::string_view group;
      if (from < line.size()) group = line.substr(from, std::min(c.end, line.size()) - from);
      try {
        const std::optional<LevelForecast> level = DecodeWindGroup(group, c.feet, negativeAbove);
        station.levels.push_back(level.value_or(LevelForecast{}));
      } catch (const BriefingError& e) {
        throw BriefingError("winds line " + std::to_string(lineNumber) + ", " + station.id + " at " +
                          std::to_string(c.feet) + " FT: " + e.what());
      }
      from = c.end;
    }
    if (from < line.size() && !Trim(line.substr(from)).empty())
      throw BriefingError("winds line " + std::to_string(lineNumber) + ", " + station.id +
                        ": a group beyond the last level of the FT line");
    forecast.stations.push_back(std::move(station));
  }
  if (forecast.levelsFt.empty()) throw BriefingError("the winds text has no FT line of levels");
  if (forecast.stations.empty()) throw BriefingError("the winds text names no station");
  return forecast;
}

AltitudeWind WholeWind(int direction, int speed) {
  AltitudeWind wind;
  wind.direction = direction;
  wind.speed = speed;
  wind.exactDirection = direction;
  wind.exactSpeed = speed;
  return wind;
}

double IsaTemperatureC(double altitudeFt) { return 15.0 - 0.00198 * altitudeFt; }

std::optional<AltitudeWind> WindAt(const WindsAloft& forecast, const WindsAloftStation& station,
                                   double altitudeFt) {
  constexpr double kRadian = std::numbers::pi / 180.0;
  const std::size_t levels = std::min(station.levels.size(), forecast.levelsFt.size());
  if (levels == 0 || altitudeFt > forecast.levelsFt[levels - 1]) return std::nullopt;
  // The levels around the altitude: lo the highest at or below it (the
  // lowest level for anything below), hi the lowest at or above it.
  std::size_t hi = 0;
  while (forecast.levelsFt[hi] < altitudeFt) ++hi;
  const std::size_t lo = hi > 0 && forecast.levelsFt[hi] > altitudeFt ? hi - 1 : hi;
  const LevelForecast& below = station.levels[lo];
  const LevelForecast& above = station.levels[hi];
  if (!below.hasWind || !above.hasWind) return std::nullopt;
  const double t = hi == lo ? 0.0
                            : (altitudeFt - forecast.levelsFt[lo]) /
                                  static_cast<double>(forecast.levelsFt[hi] - forecast.levelsFt[lo]);
  const auto east = [&](const LevelForecast& l) { return l.speed * std::sin(l.direction * kRadian); };
  const auto north = [&](const LevelForecast& l) { return l.speed * std::cos(l.direction * kRadian); };
  const double a = east(below) + (east(above) - east(below)) * t;
  const double b = north(below) + (north(above) - north(below)) * t;
  AltitudeWind result;
  result.exactSpeed = std::hypot(a, b);
  result.speed = static_cast<int>(std::lround(result.exactSpeed));
  if (result.exactSpeed > 1e-9) {
    const double direction = std::atan2(a, b) / kRadian;
    result.exactDirection = direction <= 0 ? direction + 360 : direction;
  }
  if (result.speed > 0) {
    result.direction = static_cast<int>(std::lround(result.exactDirection));
    if (result.direction == 0) result.direction = 360;
  }

  // The temperature: between the levels that give one, or carried down
  // from the lowest of them as a difference from the standard atmosphere.
  std::optional<std::size_t> lower, upper;
  for (std::size_t i = 0; i < levels; ++i) {
    if (!station.levels[i].temperature) continue;
    if (forecast.levelsFt[i] <= altitudeFt) lower = i;
    if (forecast.levelsFt[i] >= altitudeFt && !upper) upper = i;
  }
  const auto celsius = [&](std::size_t i) { return static_cast<double>(*station.levels[i].temperature); };
  const auto feet = [&](std::size_t i) { return static_cast<double>(forecast.levelsFt[i]); };
  if (lower && upper) {
    result.temperature = *lower == *upper ? celsius(*lower)
                                          : celsius(*lower) + (celsius(*upper) - celsius(*lower)) *
                                                                  (altitudeFt - feet(*lower)) /
                                                                  (feet(*upper) - feet(*lower));
  } else if (upper) {
    result.temperature = IsaTemperatureC(altitudeFt) + celsius(*upper) - IsaTemperatureC(feet(*upper));
    result.temperatureCarriedFromFt = forecast.levelsFt[*upper];
  }
  return result;
}

}  // namespace qelvor::briefing
