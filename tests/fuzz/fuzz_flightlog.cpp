// A saved flight log retrieved into the route tables. Either the log's n
// lines fill legs 1 to n and waypoints 1 to n + 1 with waypointCount
// n + 1 and nothing else changes, or the read fails with a listed error and
// the route is as it was; never is a slot past the route tables touched.
// A log saved from what was read is read back to the same bytes.

#include <cstdint>
#include <string>

#include "disk/flight_log_files.h"
#include "fuzz_support.h"
#include "platform/failure.h"

using qelvor::RouteTables;

namespace {

// Every slot marked, so that a change anywhere shows.
RouteTables Marked() {
  RouteTables r;
  for (std::size_t i = 0; i < qelvor::kRouteSlots; ++i) {
    for (auto* texts : {&r.waypointIdent, &r.waypointState, &r.waypointVarText, &r.waypointFreq,
                        &r.returnIdent, &r.returnState})
      (*texts)[i] = "\x7f" + std::to_string(i);
    float mark = 1000.0f + static_cast<float>(i);
    for (auto* numbers : {&r.waypointLat, &r.waypointLon, &r.waypointVar, &r.legDistance,
                          &r.legTrueCourse, &r.legMagCourse, &r.legTime, &r.legFuel,
                          &r.cumDistance, &r.cumMinutes, &r.cumTime, &r.cumFuel})
      (*numbers)[i] = mark += 0.25f;
  }
  r.waypointCount = 7;
  r.logTrueAirspeed = 111;
  r.groundSpeedText = "\x7fgs";
  r.currentState = "\x7fst";
  return r;
}

// Everything of two routes but the slots a log of `lines` lines fills.
bool SameOutside(const RouteTables& a, const RouteTables& b, std::size_t lines) {
  for (std::size_t i = 0; i < qelvor::kRouteSlots; ++i) {
    const bool waypoint = i >= 1 && i <= lines + 1 && lines > 0;
    const bool leg = i >= 1 && i <= lines;
    if (!waypoint && (a.waypointIdent[i] != b.waypointIdent[i] ||
                      a.waypointState[i] != b.waypointState[i] ||
                      a.waypointFreq[i] != b.waypointFreq[i]))
      return false;
    if (!leg && (a.legTrueCourse[i] != b.legTrueCourse[i] || a.legDistance[i] != b.legDistance[i] ||
                 a.legTime[i] != b.legTime[i] || a.legFuel[i] != b.legFuel[i] ||
                 a.legMagCourse[i] != b.legMagCourse[i] || a.cumDistance[i] != b.cumDistance[i] ||
                 a.cumTime[i] != b.cumTime[i] || a.cumFuel[i] != b.cumFuel[i]))
      return false;
    if (a.waypointLat[i] != b.waypointLat[i] || a.waypointLon[i] != b.waypointLon[i] ||
        a.waypointVar[i] != b.waypointVar[i] || a.waypointVarText[i] != b.waypointVarText[i] ||
        a.returnIdent[i] != b.returnIdent[i] || a.returnState[i] != b.returnState[i] ||
        a.cumMinutes[i] != b.cumMinutes[i])
      return false;
  }
  if (lines == 0 && a.logTrueAirspeed != b.logTrueAirspeed) return false;
  if (lines == 0 && a.groundSpeedText != b.groundSpeedText) return false;
  return a.currentState == b.currentState && a.waypointLimit == b.waypointLimit &&
         a.enteredTrueAirspeed == b.enteredTrueAirspeed && a.logFuelPerHour == b.logFuelPerHour;
}

bool KeepableRoute(const RouteTables& r, int legs) {
  for (std::size_t i = 1; i <= static_cast<std::size_t>(legs) + 1; ++i)
    if (!qelvor::fuzzing::Keepable(r.waypointIdent[i]) || !qelvor::fuzzing::Keepable(r.waypointState[i]) ||
        !qelvor::fuzzing::Keepable(r.waypointFreq[i]))
      return false;
  return qelvor::fuzzing::Keepable(r.groundSpeedText);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const RouteTables before = Marked();
  RouteTables route = before;
  try {
    qelvor::ReadFlightLog(bytes, route);
  } catch (const qelvor::Failure& failure) {
    FUZZ_CHECK(failure.errorNumber == 62 || failure.errorNumber == 6);
    FUZZ_CHECK(SameOutside(route, before, 0) && route.waypointCount == before.waypointCount);
    FUZZ_CHECK(qelvor::FlightLogBytes(route) == qelvor::FlightLogBytes(before));
    return 0;
  }
  const float count = route.waypointCount;
  FUZZ_CHECK(count >= 1.0f && count <= static_cast<float>(qelvor::kMaxLogLines + 1));
  const int legs = qelvor::LegCount(route);
  FUZZ_CHECK(static_cast<float>(legs + 1) == count);
  FUZZ_CHECK(SameOutside(route, before, static_cast<std::size_t>(legs)));

  // The same through the file.
  auto& dir = qelvor::fuzzing::Directory();
  dir.Put("FZ-LOG", bytes);
  qelvor::DosFiles files = dir.Files();
  RouteTables retrieved = before;
  qelvor::RetrieveFlightLog(files, "FZ-LOG", retrieved);
  FUZZ_CHECK(qelvor::FlightLogBytes(retrieved) == qelvor::FlightLogBytes(route));

  // Saved and read again.
  if (!KeepableRoute(route, legs)) return 0;
  const std::string saved = qelvor::FlightLogBytes(route);
  RouteTables again = before;
  qelvor::ReadFlightLog(saved, again);
  FUZZ_CHECK(again.waypointCount == count);
  FUZZ_CHECK(qelvor::FlightLogBytes(again) == saved);
  return 0;
}
