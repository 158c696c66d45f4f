#pragma once
// The wind along and across a runway: with the angle a between the wind's
// direction and the runway's heading (both true),
//   headwind  = speed x cos a   (below zero a tailwind)
//   crosswind = speed x sin a   (above zero from the right)

#include <optional>

#include "briefing/report_groups.h"

namespace qelvor::briefing {

struct Components {
  double headwindKt = 0;
  double crosswindKt = 0;  // from the right when above zero
};

Components ComponentsOf(double windFromDeg, double speedKt, double runwayHeadingDeg);

/// The wind's and its gusts' components on a runway; nullopt for a
/// variable wind (VRB), which has no one direction: every runway may take
/// it across.
struct RunwayWind {
  Components steady;
  std::optional<Components> gust;
};
std::optional<RunwayWind> RunwayWindOf(const SurfaceWind& wind, double runwayHeadingDeg);

}  // namespace qelvor::briefing
