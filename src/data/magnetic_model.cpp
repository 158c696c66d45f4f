#include "data/magnetic_model.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>
#include <string>

#include "route/earth.h"

namespace qelvor::data {
namespace {

constexpr int kMaxDegree = 12;
constexpr double kSemiMajorKm = 6378.137;     // WGS 84
constexpr double kSemiMinorKm = 6356.7523142;
constexpr double kReferenceRadiusKm = 6371.2;

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

double DecimalYear(int year, int month, int day) {
  static constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  int dayOfYear = kDaysBefore[(month - 1) % 12] + day - 1;
  if (month > 2 && IsLeap(year)) ++dayOfYear;
  return year + static_cast<double>(dayOfYear) / (IsLeap(year) ? 366.0 : 365.0);
}

std::string ModelValidityWarning(double decimalYear) {
  using namespace wmm2025;
  if (decimalYear >= kEpoch && decimalYear < kValidUntil) return "";
  char text[200];
  std::snprintf(text, sizeof text,
                "the World Magnetic Model 2025 holds from %.1f to %.1f: the variations for "
                "%.2f are extrapolated; a newer model is due",
                kEpoch, kValidUntil, decimalYear);
  return text;
}

double Declination(double latitude, double longitude, double heightKm, double decimalYear) {
  using namespace wmm2025;
  constexpr int n1 = kMaxDegree + 1;
  double g[n1][n1] = {};
  double h[n1][n1] = {};
  const double years = decimalYear - kEpoch;
  for (int n = 1; n <= kMaxDegree; ++n) {
    for (int m = 0; m <= n; ++m) {
      g[n][m] = kG[n][m] + years * kGDot[n][m];
      h[n][m] = kH[n][m] + years * kHDot[n][m];
    }
  }
  constexpr double rad = kRadiansPerDegree;
  const double latRad = latitude * rad;
  const double lonRad = longitude * rad;
  const double sinLat = std::sin(latRad);
  const double cosLat = std::cos(latRad);
  const double a2 = kSemiMajorKm * kSemiMajorKm;
  const double b2 = kSemiMinorKm * kSemiMinorKm;
  const double sr = std::sqrt(a2 * cosLat * cosLat + b2 * sinLat * sinLat);
  // Geocentric colatitude and radius of the geodetic point.
  const double theta = std::atan2(cosLat * (heightKm * sr + a2), sinLat * (heightKm * sr + b2));
  const double r = std::sqrt(heightKm * heightKm + 2 * heightKm * sr +
                             (a2 * a2 - (a2 * a2 - b2 * b2) * sinLat * sinLat) /
                                 (a2 - (a2 - b2) * sinLat * sinLat));
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  const double invS = 1.0 / (s + (s == 0 ? 1e-8 : 0));

  // Schmidt semi-normalised associated Legendre functions and derivatives.
  double p[n1][n1] = {};
  double dp[n1][n1] = {};
  p[0][0] = 1.0;
  p[1][1] = s;
  dp[1][1] = c;
  p[1][0] = c;
  dp[1][0] = -s;
  for (int n = 2; n <= kMaxDegree; ++n) {
    const double root = std::sqrt((2.0 * n - 1) / (2.0 * n));
    p[n][n] = p[n - 1][n - 1] * s * root;
    dp[n][n] = (dp[n - 1][n - 1] * s + p[n - 1][n - 1] * c) * root;
  }
  for (int m = 0; m <= kMaxDegree; ++m) {
    for (int n = std::max(m + 1, 2); n <= kMaxDegree; ++n) {
      const double k0 = std::sqrt(static_cast<double>((n - 1) * (n - 1) - m * m));
      const double k1 = 1.0 / std::sqrt(static_cast<double>(n * n - m * m));
      p[n][m] = (p[n - 1][m] * c * (2 * n - 1) - p[n - 2][m] * k0) * k1;
      dp[n][m] = ((dp[n - 1][m] * c - p[n - 1][m] * s) * (2 * n - 1) - dp[n - 2][m] * k0) * k1;
    }
  }
  double sm[n1];
  double cm[n1];
  for (int m = 0; m <= kMaxDegree; ++m) {
    sm[m] = std::sin(m * lonRad);
    cm[m] = std::cos(m * lonRad);
  }
  double bR = 0;
  double bTheta = 0;
  double bPhi = 0;
  const double fn0 = kReferenceRadiusKm / r;
  double fn = fn0 * fn0;
  for (int n = 1; n <= kMaxDegree; ++n) {
    double c1 = 0;
    double c2 = 0;
    double c3 = 0;
    for (int m = 0; m <= n; ++m) {
      const double t = g[n][m] * cm[m] + h[n][m] * sm[m];
      c1 += t * p[n][m];
      c2 += t * dp[n][m];
      c3 += m * (g[n][m] * sm[m] - h[n][m] * cm[m]) * p[n][m];
    }
    fn *= fn0;
    bR += (n + 1) * c1 * fn;
    bTheta -= c2 * fn;
    bPhi += c3 * fn * invS;
  }
  const double psi = theta - (std::numbers::pi / 2 - latRad);
  const double x = -bTheta * std::cos(psi) - bR * std::sin(psi);
  const double y = bPhi;
  if (x == 0.0 && y == 0.0) return 0.0;
  return std::atan2(y, x) / rad;
}

std::string VariationText(double declinationEast) {
  // A position that is none (NaN) gives a declination that is none, and
  // its cast to a whole number would be undefined.
  if (!std::isfinite(declinationEast) || std::fabs(declinationEast) > 180)
    throw std::domain_error("no magnetic variation for a declination of " +
                            std::to_string(declinationEast) + " degrees");
  // 0.01 degree steps, halves up, as the model's published values are given.
  const long west = -static_cast<long>(std::floor(declinationEast * 100 + 0.5));
  const long magnitude = (std::labs(west) + 50) / 100;
  const long whole = west < 0 ? -magnitude : magnitude;
  return std::to_string(whole);
}

}  // namespace qelvor::data
