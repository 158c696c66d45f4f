#include "export/navlog/winds_aloft.h"

#include <cmath>
#include <numbers>

#include "export/export_error.h"
#include "export/navlog/text_lines.h"

namespace qelvor::exporting {
namespace {

constexpr int kDefaultNegativeAboveFt = 24000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentChar(char c) { return (c >= 'A' && c <= 'Z') || IsDigit(c); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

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
    if (i == start || (i < line.size() && line[i] != ' ' && line[i] != '\r'))
      throw ExportError("winds line " + std::to_string(lineNumber) + ": the FT line holds a level that is no number");
    columns.push_back({Digits(line.substr(start, i - start)), i});
  }
  if (columns.empty())
    throw ExportError("winds line " + std::to_string(lineNumber) + ": the FT line names no level");
  return columns;
}

[[noreturn]] void BadGroup(std::string_view group) {
  throw ExportError("\"" + std::string(group) + "\" is no wind group");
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
      ss = ss == 99 ? 199 : ss + 100;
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
      if (AllDigits(above)) negativeAbove = Digits(above);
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
      } catch (const ExportError& e) {
        throw ExportError("winds line " + std::to_string(lineNumber) + ", " + station.id + " at " +
                          std::to_string(c.feet) + " FT: " + e.what());
      }
      from = c.end;
    }
    if (from < line.size() && !Trim(line.substr(from)).empty())
      throw ExportError("winds line " + std::to_string(lineNumber) + ", " + station.id +
                        ": a group beyond the last level of the FT line");
    forecast.stations.push_back(std::move(station));
  }
  if (forecast.levelsFt.empty()) throw ExportError("the winds text has no FT line of levels");
  if (forecast.stations.empty()) throw ExportError("the winds text names no station");
  return forecast;
}

namespace {

struct Sample {
  double feet;
  double a, b;  // the wind's east and north parts, or the temperature in a
};

// The figure at `feet` from samples in rising order: linear between the two
// that bracket it, the lowest for anything below; nullopt above the highest.
std::optional<Sample> Between(const std::vector<Sample>& samples, double feet) {
  if (samples.empty() || feet > samples.back().feet) return std::nullopt;
  if (feet <= samples.front().feet) return samples.front();
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const Sample& lo = samples[i - 1];
    const Sample& hi = samples[i];
    if (feet > hi.feet) continue;
    const double t = (feet - lo.feet) / (hi.feet - lo.feet);
    return Sample{feet, lo.a + (hi.a - lo.a) * t, lo.b + (hi.b - lo.b) * t};
  }
  return samples.back();
}

}  // namespace

std::optional<AltitudeWind> WindAt(const WindsAloft& forecast, const WindsAloftStation& station,
                                   double altitudeFt) {
  constexpr double kRadian = std::numbers::pi / 180.0;
  std::vector<Sample> winds, temperatures;
  for (std::size_t i = 0; i < station.levels.size() && i < forecast.levelsFt.size(); ++i) {
    const LevelForecast& l = station.levels[i];
    const double feet = forecast.levelsFt[i];
    if (l.hasWind)
      winds.push_back({feet, l.speed * std::sin(l.direction * kRadian),
                       l.speed * std::cos(l.direction * kRadian)});
    if (l.temperature) temperatures.push_back({feet, static_cast<double>(*l.temperature), 0});
  }
  const std::optional<Sample> wind = Between(winds, altitudeFt);
  if (!wind) return std::nullopt;
  AltitudeWind result;
  result.speed = static_cast<int>(std::lround(std::hypot(wind->a, wind->b)));
  if (result.speed > 0) {
    double direction = std::atan2(wind->a, wind->b) / kRadian;
    result.direction = static_cast<int>(std::lround(direction < 0 ? direction + 360 : direction));
    if (result.direction == 0) result.direction = 360;
  }
  if (const std::optional<Sample> t = Between(temperatures, altitudeFt)) result.temperature = t->a;
  return result;
}

}  // namespace qelvor::exporting
