#include "export/route_export.h"

#include <tinyxml2.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>

#include "platform/cp437.h"
#include "route/earth.h"

namespace qelvor::exporting {
namespace {

// The longest identifier a unit takes for a waypoint of the table.
constexpr std::size_t kFplIdentifierLength = 12;

// The lower 48 states and DC: the only ones whose airports take "K" + the
// FAA identifier as their ICAO code.
bool IsContiguousState(std::string state) {
  static const std::set<std::string, std::less<>> kOutside = {
      "AK", "HI", "PR", "VI", "GU", "AS", "MP", "UM", "FM", "MH", "PW"};
  for (char& c : state) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return state.size() == 2 && !kOutside.contains(state);
}

bool AllLetters(std::string_view text) {
  for (char c : text)
    if (!std::isupper(static_cast<unsigned char>(c))) return false;
  return !text.empty();
}

std::string Degrees(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", value);
  std::string s = text;
  return s == "-0.000000" ? "0.000000" : s;
}

std::string Whole(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
  return text;
}

// The flight-plan schema allows upper-case letters, digits, blanks and "/"
// in names and comments; anything else becomes a blank.
std::string FplText(std::string_view text, std::size_t limit) {
  std::string out;
  for (char c : text) {
    if (out.size() == limit) break;
    const unsigned char u = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
    out += (std::isupper(u) || std::isdigit(u) || u == '/') ? static_cast<char>(u) : ' ';
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

const char* KindName(FplKind kind) {
  switch (kind) {
    case FplKind::Airport: return "AIRPORT";
    case FplKind::Vor: return "VOR";
    case FplKind::User: return "USER WAYPOINT";
  }
  return "USER WAYPOINT";
}

tinyxml2::XMLElement* AddText(tinyxml2::XMLElement* parent, const char* name,
                              const std::string& text) {
  tinyxml2::XMLElement* child = parent->InsertNewChildElement(name);
  child->SetText(ExportText(text).c_str());
  return child;
}

std::string Print(tinyxml2::XMLDocument& doc) {
  tinyxml2::XMLPrinter printer;
  doc.Print(&printer);
  return std::string(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1));
}

}  // namespace

std::string ExportText(std::string_view cp437) {
  std::string kept;
  for (const char c : cp437)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) kept += c;
  return Cp437ToUtf8(kept);
}

double LatitudeNorth(const WaypointRecord& r) {
  return DecimalDegrees<double>(r.latDeg, r.latMin);
}

double LongitudeEast(const WaypointRecord& r) {
  return EastPositiveLongitude(DecimalDegrees<double>(r.lonDeg, r.lonMin));
}

ExportPoint PointFromRecord(const std::string& ident, const std::string& state,
                            const WaypointRecord& record) {
  return ExportPoint{ident, state, record.name, LatitudeNorth(record), LongitudeEast(record)};
}

FplIdentity FplIdentityFor(const ExportPoint& p) {
  const std::string_view ident = p.ident;
  const bool vorName = p.name.find("VOR") != std::string::npos;
  if (ident.size() == 4 && ident[0] == 'V' && AllLetters(ident) && vorName)
    return {FplKind::Vor, std::string(ident.substr(1))};
  if (ident.size() == 3 && AllLetters(ident) && IsContiguousState(p.state))
    return {FplKind::Airport, "K" + std::string(ident)};
  // A user waypoint keeps what the unit accepts of its identifier.
  std::string id = FplText(ident, kFplIdentifierLength);
  std::erase(id, ' ');
  std::erase(id, '/');
  if (id.empty()) id = "WPT";
  return {FplKind::User, id};
}

std::string GpxDocument(const ExportRoute& route) {
  tinyxml2::XMLDocument doc;
  doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
  tinyxml2::XMLElement* gpx = doc.NewElement("gpx");
  doc.InsertEndChild(gpx);
  gpx->SetAttribute("version", "1.1");
  gpx->SetAttribute("creator", "qelvor-export");
  gpx->SetAttribute("xmlns", "http://www.topografix.com/GPX/1/1");
  gpx->SetAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
  gpx->SetAttribute("xsi:schemaLocation",
                    "http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd");
  // The schema puts metadata before the route.
  if (!route.cycles.empty()) AddText(gpx->InsertNewChildElement("metadata"), "desc", route.cycles);
  tinyxml2::XMLElement* rte = gpx->InsertNewChildElement("rte");
  AddText(rte, "name", route.name);
  for (std::size_t i = 0; i < route.points.size(); ++i) {
    const ExportPoint& p = route.points[i];
    tinyxml2::XMLElement* pt = rte->InsertNewChildElement("rtept");
    pt->SetAttribute("lat", Degrees(p.lat).c_str());
    pt->SetAttribute("lon", Degrees(p.lon).c_str());
    // Element order is fixed by the schema: name, cmt, desc.
    AddText(pt, "name", p.ident);
    if (i < route.legs.size()) {
      const ExportLeg& leg = route.legs[i];
      AddText(pt, "cmt",
              "TC " + Whole(leg.tc) + " DIST " + Whole(leg.dist) + " NM MC " + Whole(leg.mc));
    }
    AddText(pt, "desc", p.name);
  }
  return Print(doc);
}

std::string FplDocument(const ExportRoute& route) {
  tinyxml2::XMLDocument doc;
  doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"utf-8\""));
  // The format has no element for it: the cycles go in a comment, which
  // every reader passes over.
  if (!route.cycles.empty()) doc.InsertEndChild(doc.NewComment((" " + ExportText(route.cycles) + " ").c_str()));
  tinyxml2::XMLElement* plan = doc.NewElement("flight-plan");
  doc.InsertEndChild(plan);
  plan->SetAttribute("xmlns", "http://www8.garmin.com/xmlschemas/FlightPlan/v1");
  tinyxml2::XMLElement* table = plan->InsertNewChildElement("waypoint-table");
  tinyxml2::XMLElement* rte = plan->InsertNewChildElement("route");
  std::string routeName = FplText(route.name, 25);
  AddText(rte, "route-name", routeName.empty() ? "ROUTE" : routeName);
  AddText(rte, "flight-plan-index", "1");

  // A point flown twice is one entry of the table; the route refers to it.
  // Two different positions never share an entry, though their identifiers
  // may come out the same ("my-pt" and "MYPT" are both MYPT): the second
  // takes the first free identifier with a digit suffix (MYPT1).
  std::map<std::pair<std::string, std::string>, std::pair<double, double>> listed;
  for (const ExportPoint& p : route.points) {
    FplIdentity id = FplIdentityFor(p);
    const std::string kind = KindName(id.kind);
    const std::pair<double, double> position{p.lat, p.lon};
    const std::string base = id.identifier;
    bool isNew = true;
    for (int suffix = 1;; ++suffix) {
      const auto found = listed.find({id.identifier, kind});
      if (found == listed.end()) break;
      if (found->second == position) {
        isNew = false;
        break;
      }
      const std::string digits = std::to_string(suffix);
      id.identifier = base.substr(0, kFplIdentifierLength - digits.size()) + digits;
    }
    if (isNew) {
      listed.emplace(std::pair{id.identifier, kind}, position);
      tinyxml2::XMLElement* w = table->InsertNewChildElement("waypoint");
      AddText(w, "identifier", id.identifier);
      AddText(w, "type", kind);
      AddText(w, "country-code", "");
      AddText(w, "lat", Degrees(p.lat));
      AddText(w, "lon", Degrees(p.lon));
      AddText(w, "comment", FplText(p.name, 25));
    }
    tinyxml2::XMLElement* point = rte->InsertNewChildElement("route-point");
    AddText(point, "waypoint-identifier", id.identifier);
    AddText(point, "waypoint-type", kind);
    AddText(point, "waypoint-country-code", "");
  }
  return Print(doc);
}

}  // namespace qelvor::exporting
