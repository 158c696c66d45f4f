#pragma once

// Great-circle distance and initial course on the sphere of the flight log.
//
// Notation
//   lat1, lon1   departure point; lat2, lon2 destination
//   lat          decimal degrees, north positive, -90..90
//   lon          decimal degrees, WEST positive (the log's convention)
//   arc          central angle between the points, radians
//   tc12         initial true course from point 1 to point 2, degrees from
//                north towards east

#include "route/earth.h"

namespace qelvor {

struct CourseAndDistance {
  double distanceNm;     // nm, 0..pi * kEarthRadiusNm
  double trueCourseDeg;  // degrees, [0, 360]: due north 360, due south 180
};

/// Distance (nm) and initial true course (degrees in [0, 360]) from point 1
/// to point 2, in double precision. Both forms stay accurate for legs of a
/// fraction of a mile and along meridians: the arc by the haversine, the
/// course by atan2 of its east and north components. The course is first
/// the angle from north (0..180); a destination to the west or on the same
/// meridian takes 360 minus it (180..360, due north 360), one to the east
/// keeps it (0..180, so a leg just east of north is near 0). From the
/// north pole the course is 180, from the south pole 0, whatever the
/// longitudes (the pole to pole leg too: 10,800 nm). Identical points give
/// 0 nm and 360; deciding whether that is an error is the caller's
/// business (see NoSingleGreatCircle).
CourseAndDistance GreatCircle(double lat1, double lon1, double lat2,
                              double lon2);

/// True when the points are opposite each other off the poles: every great
/// circle through one passes through the other, and each gives its own
/// course, so a leg between them has none.
bool Antipodes(double lat1, double lon1, double lat2, double lon2);

/// True when a leg between the points has no course: they are the same
/// point (equal positions, the same pole, or longitudes a whole number of
/// turns apart, as 180 W and 180 E), or Antipodes.
bool NoSingleGreatCircle(double lat1, double lon1, double lat2, double lon2);

}  // namespace qelvor
