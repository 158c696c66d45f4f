#include "briefing/solar.h"

#include <cmath>
#include <numbers>

namespace qelvor::briefing {
namespace {

constexpr double kRad = std::numbers::pi / 180.0;

struct Sun {
  double eqtimeMin;
  double declRad;
};

// The sun's equation of time and declination at an hour of the day.
Sun SunOf(const CivilDate& date, double hourUtc) {
  const int days = DaysInMonth(date.year, 2) == 29 ? 366 : 365;
  const double g = 2 * std::numbers::pi / days * (DayOfYear(date) - 1 + (hourUtc - 12) / 24);
  const double eqtime = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                                  0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
  const double decl = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g) +
                      0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
  return {eqtime, decl};
}

// cos of the hour angle at the zenith; beyond [-1, 1] the sun does not
// reach it that day.
double CosHourAngle(double latDeg, double declRad, double zenithDeg) {
  const double lat = latDeg * kRad;
  return std::cos(zenithDeg * kRad) / (std::cos(lat) * std::cos(declRad)) - std::tan(lat) * std::tan(declRad);
}

// The event's minute of the day, the equations taken at the event's own
// hour (two passes from noon are within seconds).
std::optional<double> EventMinute(const CivilDate& date, double latDeg, double lonDeg, double zenithDeg,
                                  int sign, bool* above) {
  double minute = 720;
  for (int pass = 0; pass < 3; ++pass) {
    const Sun sun = SunOf(date, minute / 60);
    const double c = CosHourAngle(latDeg, sun.declRad, zenithDeg);
    if (c < -1 || c > 1) {
      if (above) *above = c < -1;
      return std::nullopt;
    }
    const double ha = std::acos(c) / kRad;
    minute = 720 - 4 * (lonDeg + sign * ha) - sun.eqtimeMin;
  }
  return minute;
}

}  // namespace

SunEvents SunAt(const CivilDate& date, double latDeg, double lonDeg, double zenithDeg) {
  SunEvents events;
  const Minutes midnight = At(date, 0, 0);
  bool above = false;
  if (const auto m = EventMinute(date, latDeg, lonDeg, zenithDeg, +1, &above))
    events.morning = midnight + std::llround(*m);
  if (const auto m = EventMinute(date, latDeg, lonDeg, zenithDeg, -1, &above))
    events.evening = midnight + std::llround(*m);
  events.alwaysAbove = !events.morning && !events.evening && above;
  return events;
}

bool IsNight(Minutes instant, double latDeg, double lonDeg) {
  // The local solar day holding the instant is the UTC date of the local
  // noon nearest it; its twilight ends and begins bound the day.
  const Minutes localNoonOffset = static_cast<Minutes>(std::llround(-4 * lonDeg));
  const CivilDate date = DateOf(instant - localNoonOffset);
  const SunEvents twilight = SunAt(date, latDeg, lonDeg, kCivilTwilightZenithDeg);
  if (!twilight.morning || !twilight.evening) return !twilight.alwaysAbove;
  return instant < *twilight.morning || instant >= *twilight.evening;
}

}  // namespace qelvor::briefing
