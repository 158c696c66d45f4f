#include "wind/wind_triangle.h"

#include <cmath>

#include "platform/failure.h"

namespace qelvor {
namespace {

// The table fails where single-precision arithmetic runs out of range,
// instead of carrying inf or NaN into the figures.
float Checked(float value) {
  if (!std::isfinite(value)) throw Failure{err::kOverflow};
  return value;
}

// Halves up: x >= floor(x) + 0.5 gives floor(x) + 1.
float RoundHalvesUp(float x) {
  const float whole = std::floor(x);
  return x >= whole + 0.5f ? whole + 1.0f : whole;
}

// Once into 0..360; 0 and 360 themselves stay.
float WrapOnce(float degrees) {
  if (degrees > 360.0f) return degrees - 360.0f;
  if (degrees < 0.0f) return degrees + 360.0f;
  return degrees;
}

}  // namespace

float WholeFigure(float figure) {
  if (!(std::fabs(figure) <= kLargestWholeFigure)) throw Failure{err::kOverflow};
  return figure;
}

WindSolution SolveWindTriangle(const WindProblem& p) {
  const float pi = 4.0f * std::atan(1.0f);
  const float tc = p.trueCourse;
  const float v = p.trueAirspeed;
  const float u = p.windSpeed;

  const float angleDegrees = Checked(360.0f - tc + p.windDirection);
  const float w = Checked(angleDegrees * pi) / 180.0f;
  if (v == 0.0f) throw Failure{err::kDivisionByZero};
  const float crossComponent = u * std::sin(w);
  const float s = crossComponent / v;
  // No heading holds the course against this crosswind (NaN cannot reach
  // here: every input is finite and V is not 0).
  if (!(std::fabs(s) < 1.0f)) return WindSolution{};
  const float cosine = std::sqrt(1.0f - s * s);
  const float c = std::atan(s / cosine);

  float th = Checked(c / pi * 180.0f + tc);
  th = WholeFigure(RoundHalvesUp(th));
  const float variationSum = Checked(p.varFrom + p.varTo);
  const float meanVariation = variationSum / 2.0f;
  float mh = WholeFigure(std::floor(Checked(th + meanVariation) + 0.5f));
  mh = WrapOnce(mh);
  th = WrapOnce(th);

  const float alongTrack = Checked(std::cos(c) * v);
  const float headComponent = u * std::cos(w);
  float gs = Checked(alongTrack - headComponent);
  gs = WholeFigure(RoundHalvesUp(gs));
  // A head wind as strong as the airspeed or stronger: the aircraft never
  // gets there, so there is no time to show.
  if (!(gs > 0.0f)) return WindSolution{};
  const float hours = p.distance / gs;
  const float time = WholeFigure(std::floor(Checked(hours * 60.0f) + 0.5f));
  return WindSolution{true, th, mh, gs, time};
}

void ComputeWindTable(const RouteTables& route, WindTables& wind) {
  WindTables result = wind;
  const int legs = LegCount(route);
  for (int i = 1; i <= legs; ++i) {
    for (int a = 1; a <= kWindBands; ++a) {
      const WindSolution cell = SolveWindTriangle(
          {route.legTrueCourse[i], route.legDistance[i], route.waypointVar[i],
           route.waypointVar[i + 1], route.logTrueAirspeed, wind.windDirection[a],
           wind.windSpeed[a]});
      result.windTrueHeading[i][a] = cell.trueHeading;
      result.windMagHeading[i][a] = cell.magHeading;
      result.windGroundSpeed[i][a] = cell.groundSpeed;
      result.windTime[i][a] = cell.time;
      result.windImpossible[i][a] = !cell.possible;
    }
  }
  wind = result;
}

float HeadingWithVariation(float heading, float variation) {
  return WrapOnce(Checked(heading + variation));
}

void UseHeadingsAsCourses(const WindTables& wind, int stop, RouteTables& route) {
  route.waypointCount = static_cast<float>(stop);
  for (int l = 1; l <= stop; ++l) {
    route.legTrueCourse[l] = wind.headingCourse[l];
    route.waypointVar[l] = 0.0f;
    route.waypointIdent[l].clear();
    route.legDistance[l] = 0.0f;
  }
}

}  // namespace qelvor
