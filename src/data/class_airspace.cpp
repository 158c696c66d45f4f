#include "data/class_airspace.h"

#include <shapefil.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "data/ring_thinning.h"
#include "platform/files/bounded_file.h"
#include "platform/files/dos_names.h"

namespace qelvor::data {
namespace {

// The shipped file is about 1.5 MB; the same bound as the navigation log's.
constexpr std::size_t kMaxShippedBytes = 64u << 20;
// An upper limit of -9998: up to, but not including, the floor above.
constexpr double kBelowTheFloorAbove = -9998;
constexpr double kHighestLimitFt = 99999;

// ---- The shapefile's parts read from memory through shapelib's hooks ----

struct MemoryFile {
  const std::string* bytes;
  SAOffset at = 0;
};

// The set being opened: shapelib's hooks carry no pointer of their own.
thread_local const ShapefileBytes* tOpening = nullptr;
thread_local std::string tError;

SAFile Open(const char* name, const char* access) {
  if (tOpening == nullptr || std::strpbrk(access, "wa+") != nullptr) return nullptr;
  const std::string upper = ToUpperDos(name);
  const std::string* bytes = upper.ends_with(".SHP")   ? &tOpening->shp
                             : upper.ends_with(".SHX") ? &tOpening->shx
                             : upper.ends_with(".DBF") ? &tOpening->dbf
                                                       : nullptr;
  if (bytes == nullptr) return nullptr;
  return reinterpret_cast<SAFile>(new MemoryFile{bytes});
}

SAOffset Read(void* p, SAOffset size, SAOffset count, SAFile file) {
  auto* f = reinterpret_cast<MemoryFile*>(file);
  if (size == 0 || f->at >= f->bytes->size()) return 0;
  const SAOffset n = std::min<SAOffset>(count, (f->bytes->size() - f->at) / size);
  std::memcpy(p, f->bytes->data() + f->at, n * size);
  f->at += n * size;
  return n;
}

SAOffset Write(void*, SAOffset, SAOffset, SAFile) { return 0; }

SAOffset Seek(SAFile file, SAOffset offset, int whence) {
  auto* f = reinterpret_cast<MemoryFile*>(file);
  // Unsigned offsets wrap as the signed ones shapelib means.
  if (whence == SEEK_SET) f->at = offset;
  else if (whence == SEEK_CUR) f->at += offset;
  else if (whence == SEEK_END) f->at = f->bytes->size() + offset;
  else return static_cast<SAOffset>(-1);
  return 0;
}

SAOffset Tell(SAFile file) { return reinterpret_cast<MemoryFile*>(file)->at; }
int Flush(SAFile) { return 0; }
int Close(SAFile file) {
  delete reinterpret_cast<MemoryFile*>(file);
  return 0;
}
int Remove(const char*) { return -1; }
void Error(const char* message) { tError = message; }
double Atof(const char* text) { return std::strtod(text, nullptr); }

SAHooks MemoryHooks() {
  SAHooks hooks{};
  hooks.FOpen = Open;
  hooks.FRead = Read;
  hooks.FWrite = Write;
  hooks.FSeek = Seek;
  hooks.FTell = Tell;
  hooks.FFlush = Flush;
  hooks.FClose = Close;
  hooks.Remove = Remove;
  hooks.Error = Error;
  hooks.Atof = Atof;
  return hooks;
}

struct ShpCloser {
  void operator()(SHPInfo* h) const { SHPClose(h); }
};
struct DbfCloser {
  void operator()(DBFInfo* h) const { DBFClose(h); }
};
struct ObjectDestroyer {
  void operator()(SHPObject* o) const { SHPDestroyObject(o); }
};

// ---- One shape's attributes and rings ----

std::string Trimmed(std::string text) {
  // One line of text: the file's fields are separated by tabs.
  for (char& c : text)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  std::string out;
  for (const char c : text)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

class Attributes {
 public:
  Attributes(DBFHandle dbf, const std::string& where) : dbf_(dbf), where_(where) {}
  int Field(const char* name, bool needed) const {
    const int at = DBFGetFieldIndex(dbf_, name);
    if (at < 0 && needed) throw std::runtime_error(where_ + ": the attribute table has no field " + name);
    return at;
  }
  std::string Text(int record, int field) const {
    if (field < 0 || DBFIsAttributeNULL(dbf_, record, field)) return "";
    const char* text = DBFReadStringAttribute(dbf_, record, field);
    return Trimmed(text != nullptr ? text : "");
  }

 private:
  DBFHandle dbf_;
  const std::string& where_;
};

struct LimitFields {
  int value, unit, code;
};

// "2500 MSL", "700 AGL", "0 SFC", or "BELOW" for an upper limit of -9998.
std::string Limit(const Attributes& a, int record, const LimitFields& f, bool upper, const std::string& what) {
  const std::string value = a.Text(record, f.value), unit = ToUpperDos(a.Text(record, f.unit)),
                    code = ToUpperDos(a.Text(record, f.code));
  const std::string shown = "\"" + value + " " + unit + " " + code + "\"";
  const char* which = upper ? "ceiling " : "floor ";
  char* end = nullptr;
  double feet = value.empty() ? NAN : std::strtod(value.c_str(), &end);
  if (!value.empty() && end != value.c_str() + value.size()) feet = NAN;
  if (code == "SFC" && (value.empty() || feet == 0)) return "0 SFC";
  if (upper && feet == kBelowTheFloorAbove) return "BELOW";
  if (unit == "FL") feet *= 100;
  else if (unit != "FT") feet = NAN;
  const char* reference = code == "MSL" || code == "STD" ? "MSL" : code == "AGL" ? "AGL" : code == "SFC" ? "SFC" : nullptr;
  if (!std::isfinite(feet) || feet < 0 || feet > kHighestLimitFt || reference == nullptr)
    throw std::runtime_error(what + ": the " + which + shown + " is no height in feet above MSL, AGL or SFC");
  char text[32];
  std::snprintf(text, sizeof text, "%ld %s", std::lround(feet), reference);
  return text;
}

// The kind the shipped file names, from LOCAL_TYPE or else CLASS; empty
// for a class the file leaves out (E).
std::string Kind(const std::string& localType, const std::string& classCode) {
  const std::string t = ToUpperDos(localType), c = ToUpperDos(classCode);
  for (const char* kind : {"CLASS_B", "CLASS_C", "CLASS_D"})
    if (t == kind || (t.empty() && c == std::string(1, kind[6]))) return kind;
  return "";
}

using Ring = std::vector<GeoPoint>;  // closed: the last point repeats the first

// Twice the signed area on the lon-lat plane, longitudes continued from
// the first point; positive counter-clockwise (a hole in a shapefile).
double SignedArea(const Ring& ring) {
  double sum = 0;
  const double lon0 = ring.front().lon;
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    const double x0 = WrapLongitude(ring[i].lon - lon0), x1 = WrapLongitude(ring[i + 1].lon - lon0);
    sum += x0 * ring[i + 1].lat - x1 * ring[i].lat;
  }
  return sum;
}

bool Inside(const GeoPoint& p, const Ring& ring) {
  const double lon0 = ring.front().lon;
  const double x = WrapLongitude(p.lon - lon0);
  bool in = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const double xi = WrapLongitude(ring[i].lon - lon0), xj = WrapLongitude(ring[j].lon - lon0);
    const double yi = ring[i].lat, yj = ring[j].lat;
    if ((yi > p.lat) != (yj > p.lat) && x < (xj - xi) * (p.lat - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

std::vector<Ring> Rings(const SHPObject& shape, const std::string& what) {
  std::vector<Ring> rings;
  for (int part = 0; part < shape.nParts; ++part) {
    const int first = shape.panPartStart[part];
    const int last = part + 1 < shape.nParts ? shape.panPartStart[part + 1] : shape.nVertices;
    if (first < 0 || last > shape.nVertices || first >= last) throw std::runtime_error(what + ": a damaged ring");
    Ring ring;
    for (int i = first; i < last; ++i) {
      const double lon = shape.padfX[i], lat = shape.padfY[i];
      if (!std::isfinite(lon) || !std::isfinite(lat) || std::abs(lat) > 90 || std::abs(lon) > 360)
        throw std::runtime_error(what + ": a point off the earth");
      ring.push_back({lat, lon});
    }
    if (ring.front().lat != ring.back().lat || ring.front().lon != ring.back().lon) ring.push_back(ring.front());
    if (ring.size() < 4) throw std::runtime_error(what + ": a ring of fewer than three points");
    rings.push_back(std::move(ring));
  }
  return rings;
}

// One "lon lat lon lat ..." line of the ring thinned.
std::string RingLine(const Ring& ring) {
  std::string line;
  char point[48];
  for (const GeoPoint& p : ThinnedRing(ring)) {
    std::snprintf(point, sizeof point, "%s%s %s", line.empty() ? "" : " ", Degrees(WrapLongitude(p.lon)).c_str(),
                  Degrees(p.lat).c_str());
    line += point;
  }
  return line;
}

struct Written {
  std::string text;
  std::size_t areas = 0;
};

// Each outline of the shape an area with the holes that lie in it.
void AddShape(Written& out, const std::string& head, std::vector<Ring> rings) {
  std::vector<Ring> outlines, holes;
  for (Ring& ring : rings) (SignedArea(ring) > 0 ? holes : outlines).push_back(std::move(ring));
  std::vector<std::vector<const Ring*>> holesOf(outlines.size());
  for (Ring& hole : holes) {
    const auto in = std::find_if(outlines.begin(), outlines.end(), [&](const Ring& o) { return Inside(hole[0], o); });
    // A hole in no outline is drawn as an outline rather than lost.
    if (in == outlines.end()) {
      outlines.push_back(std::move(hole));
      holesOf.emplace_back();
    } else {
      holesOf[static_cast<std::size_t>(in - outlines.begin())].push_back(&hole);
    }
  }
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    out.text += head + "\n" + RingLine(outlines[i]) + "\n";
    for (const Ring* hole : holesOf[i]) out.text += RingLine(*hole) + "\n";
    ++out.areas;
  }
}

void AddClassAirspace(Written& out, const ShapefileBytes& shapes) {
  SAHooks hooks = MemoryHooks();
  tOpening = &shapes;
  tError.clear();
  std::unique_ptr<SHPInfo, ShpCloser> shp(SHPOpenLL("download.shp", "rb", &hooks));
  std::unique_ptr<DBFInfo, DbfCloser> dbf(DBFOpenLL("download.dbf", "rb", &hooks));
  tOpening = nullptr;
  const std::string& where = shapes.where;
  if (!shp || !dbf)
    throw std::runtime_error(where + ": not a readable shapefile" + (tError.empty() ? "" : ": " + tError));
  int count = 0, type = 0;
  SHPGetInfo(shp.get(), &count, &type, nullptr, nullptr);
  if (type != SHPT_POLYGON && type != SHPT_POLYGONZ && type != SHPT_POLYGONM)
    throw std::runtime_error(where + ": its shapes are not polygons");
  if (DBFGetRecordCount(dbf.get()) != count)
    throw std::runtime_error(where + ": its attribute table holds another count of rows than its shapes");
  const Attributes a(dbf.get(), where);
  const int ident = a.Field("IDENT", false), name = a.Field("NAME", true), classCode = a.Field("CLASS", false),
            localType = a.Field("LOCAL_TYPE", classCode < 0), hours = a.Field("WKHR_RMK", false);
  const LimitFields upper{a.Field("UPPER_VAL", true), a.Field("UPPER_UOM", true), a.Field("UPPER_CODE", true)};
  const LimitFields lower{a.Field("LOWER_VAL", true), a.Field("LOWER_UOM", true), a.Field("LOWER_CODE", true)};
  for (int i = 0; i < count; ++i) {
    const std::string kind = Kind(a.Text(i, localType), a.Text(i, classCode));
    if (kind.empty()) continue;
    std::string areaName = a.Text(i, name);
    if (areaName.empty()) areaName = a.Text(i, ident) + " " + kind.substr(0, 5) + " " + kind.substr(6);
    const std::string what = where + ": shape " + std::to_string(i + 1) + " (" + areaName + ")";
    if (areaName.size() > 200) throw std::runtime_error(what + ": a name longer than any airspace's");
    std::unique_ptr<SHPObject, ObjectDestroyer> shape(SHPReadObject(shp.get(), i));
    if (!shape) throw std::runtime_error(what + ": a damaged shape");
    if (shape->nParts == 0) continue;  // a shape without an outline draws nothing
    const std::string head = "AREA\t" + kind + "\t" + areaName + "\t" + Limit(a, i, lower, false, what) + "\t" +
                             Limit(a, i, upper, true, what) + "\t" + a.Text(i, hours);
    AddShape(out, head, Rings(*shape, what));
  }
}

// The special-use areas of the shipped file under their CYCLE lines; the
// file must be whole.
void AddSpecialUse(Written& out, std::string_view shipped, const std::string& where) {
  std::string cycle, pendingCycle;
  bool keep = false, whole = false;
  std::size_t areas = 0;
  while (!shipped.empty()) {
    const std::size_t end = shipped.find('\n');
    std::string_view line = shipped.substr(0, end);
    shipped = end == std::string_view::npos ? std::string_view{} : shipped.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with("#")) continue;
    if (line.starts_with("CYCLE ")) {
      pendingCycle = line;
    } else if (line.starts_with("AREA\t")) {
      ++areas;
      keep = !line.starts_with("AREA\tCLASS_");
      if (keep && pendingCycle != cycle) out.text += (cycle = pendingCycle) + "\n";
      if (keep) ++out.areas;
    } else if (line.starts_with("END ")) {
      whole = line == "END " + std::to_string(areas) + " areas";
      break;
    }
    if (keep && !line.starts_with("CYCLE ")) out.text += std::string(line) + "\n";
  }
  if (!whole) throw std::runtime_error(where + ": the file is cut short: it does not end with its END line");
}

bool IsDate(const std::string& cycle) {
  return cycle.size() == 10 && cycle[4] == '-' && cycle[7] == '-' &&
         std::all_of(cycle.begin(), cycle.end(), [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
}

}  // namespace

std::string ClassAirspaceText(const ShapefileBytes& shapes, const std::string& cycle,
                              std::string_view shippedAirspace) {
  if (!IsDate(cycle)) throw std::runtime_error("the download's cycle \"" + cycle + "\" is no date");
  Written out;
  out.text =
      "# Class B, C and D shelves from the FAA NASR download of the first cycle below\n"
      "# (its Class_Airspace shapefile), and the special-use areas (prohibited,\n"
      "# restricted, MOA, warning, alert) of the shipped file with their own cycle.\n"
      "# Made by qelvor-data --nasr, by the rules of tools/map/airspace.js: each\n"
      "# CYCLE line names the cycle of the areas after it. The last line counts\n"
      "# the areas: a file without it was cut short.\n"
      "CYCLE " + cycle + "\n";
  AddClassAirspace(out, shapes);
  AddSpecialUse(out, shippedAirspace, "the shipped airspace");
  out.text += "END " + std::to_string(out.areas) + " areas\n";
  return out.text;
}

std::string ClassAirspaceOfDownload(const std::string& path, const std::string& cycle,
                                    const std::string& shippedAirspacePath, std::ostream& progress) {
  const std::optional<ShapefileBytes> shapes = FindShapefile(path, "Class_Airspace");
  if (!shapes) return "";
  const BoundedRead shipped = ReadRegularHostFile(shippedAirspacePath, kMaxShippedBytes);
  if (!shipped.Ok())
    throw std::runtime_error("the shipped airspace " + shippedAirspacePath + ": " +
                             BoundedReadProblem(shipped, kMaxShippedBytes));
  std::string text;
  try {
    text = ClassAirspaceText(*shapes, cycle, shipped.bytes);
  } catch (const std::runtime_error& e) {
    const std::string what = e.what();
    if (!what.starts_with("the shipped airspace")) throw;
    throw std::runtime_error("the shipped airspace " + shippedAirspacePath + what.substr(20));
  }
  std::size_t classAreas = 0, at = 0;
  while ((at = text.find("\nAREA\tCLASS_", at)) != std::string::npos) ++classAreas, ++at;
  progress << "qelvor-data: " << shapes->where << ": " << classAreas << " areas of Class B, C and D\n"
           << std::flush;
  return text;
}

}  // namespace qelvor::data
