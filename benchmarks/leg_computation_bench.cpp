#include <benchmark/benchmark.h>

#include "route/leg_computation.h"
#include "route/route_tables.h"

namespace qelvor {
namespace {

// A ten-waypoint route, nine legs, as long as entry allows.
RouteTables NineLegRoute() {
  const float positions[10][2] = {
      {28.545f, 81.332f}, {27.975f, 82.533f}, {29.177f, 81.053f},
      {30.493f, 81.688f}, {32.128f, 81.202f}, {33.938f, 83.327f},
      {35.214f, 80.943f}, {36.098f, 79.937f}, {37.505f, 77.320f},
      {38.852f, 77.038f}};
  RouteTables t;
  for (int i = 1; i <= 10; ++i) {
    t.waypointLat[i] = positions[i - 1][0];
    t.waypointLon[i] = positions[i - 1][1];
    t.waypointVar[i] = 3.0f + static_cast<float>(i) * 0.5f;
  }
  t.waypointCount = 10;
  t.logTrueAirspeed = 120;
  t.enteredTrueAirspeed = 120;
  t.logFuelPerHour = 8.5f;
  t.logClimbMinutes = 5;
  return t;
}

void BM_LegComputationNineLegs(benchmark::State& state) {
  RouteTables tables = NineLegRoute();
  for (auto _ : state) {
    ComputeCoursesAndDistances(tables);
    ComputeTimesAndTotals(tables);
    benchmark::DoNotOptimize(tables.cumFuel[9]);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LegComputationNineLegs);

}  // namespace
}  // namespace qelvor
