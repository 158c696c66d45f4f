#pragma once
// A saved route written for GPS units and flight-bag apps: GPX 1.1 and the
// flight-plan XML that panel units import. Positions come from the waypoint
// database; the log itself holds only identifiers and leg figures.
//
// Notation: lat, lon in decimal degrees, north and EAST positive (the
// database stores west positive); tc true course, mc magnetic course, whole
// degrees; dist nautical miles.

#include <string>
#include <string_view>
#include <vector>

#include "route/waypoint_files.h"

namespace qelvor::exporting {

struct ExportPoint {
  std::string ident;  // as in the log, "VORL" for a VOR
  std::string state;
  std::string name;  // the database's name
  double lat = 0;    // degrees, north positive
  double lon = 0;    // degrees, east positive
};

/// A text of the database or a log (code page 437) as every export writes
/// it: UTF-8, without control bytes (XML 1.0 forbids them, and no page or
/// file shows them either).
std::string ExportText(std::string_view cp437);

/// The figures of the leg that starts at a point.
struct ExportLeg {
  float tc = 0;
  float dist = 0;
  float mc = 0;
};

struct ExportRoute {
  std::string name;                 // the log's file name, "ORL-PBI"
  std::vector<ExportPoint> points;  // in flying order
  std::vector<ExportLeg> legs;      // legs[i] runs from points[i] to points[i + 1]
  std::string cycles;  // the database's CyclesSentence; empty when it has no facts file
  std::string notice;  // its CycleNotice, for standard error; empty while the cycle is in force
};

/// Decimal degrees of a database record, north and east positive. Degrees
/// and minutes carry the same sign in the file.
double LatitudeNorth(const WaypointRecord& record);
double LongitudeEast(const WaypointRecord& record);

/// A point filled from its database record.
ExportPoint PointFromRecord(const std::string& ident, const std::string& state,
                            const WaypointRecord& record);

enum class FplKind { Airport, Vor, User };

struct FplIdentity {
  FplKind kind = FplKind::User;
  std::string identifier;  // as the unit knows it
};

/// How a point is named in the flight-plan file: an airport with a plain
/// ICAO form ("K" + a three-letter identifier in the contiguous states), a
/// VOR by its identifier without the database's "V" prefix, anything else a
/// user waypoint with an identifier the unit accepts.
FplIdentity FplIdentityFor(const ExportPoint& point);

/// The whole documents, UTF-8, with an XML declaration. Every text goes
/// through the XML writer, so "&", "<" and quotes are always escaped.
std::string GpxDocument(const ExportRoute& route);
std::string FplDocument(const ExportRoute& route);

}  // namespace qelvor::exporting
