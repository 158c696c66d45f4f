#include "export/icao_item18.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>

#include "export/export_error.h"
#include "export/icao_text.h"

namespace qelvor::exporting {
namespace {

using namespace icao;

// HHMM as minutes; -1 when it is not one (hours below 100: an elapsed
// time may pass midnight).
long Minutes(std::string_view text, int hourLimit) {
  if (text.size() != 4 || !AllDigits(text)) return -1;
  const int hours = Number(text.substr(0, 2));
  const int minutes = Number(text.substr(2));
  if (hours >= hourLimit || minutes >= 60) return -1;
  return hours * 60L + minutes;
}

// A significant point of item 15 or 18 (Doc 4444 Appendix 2): a coded
// designator of 2 to 5 characters beginning with a letter, or a position
// in degrees (ddNdddW) or in degrees and minutes (ddmmNdddmmW).
bool IsPoint(std::string_view p) {
  if (p.size() >= 2 && p.size() <= 5) return IsAlpha(p[0]) && AllAlnum(p);
  auto position = [&](std::size_t latDigits) {
    const std::size_t lonDigits = latDigits + 1;
    if (p.size() != latDigits + lonDigits + 2) return false;
    const std::string_view lat = p.substr(0, latDigits);
    const std::string_view lon = p.substr(latDigits + 1, lonDigits);
    const char ns = p[latDigits];
    const char ew = p.back();
    if (!AllDigits(lat) || !AllDigits(lon) || (ns != 'N' && ns != 'S') || (ew != 'E' && ew != 'W'))
      return false;
    const int latDeg = Number(lat.substr(0, 2));
    const int lonDeg = Number(lon.substr(0, 3));
    const int latMin = latDigits == 4 ? Number(lat.substr(2)) : 0;
    const int lonMin = latDigits == 4 ? Number(lon.substr(3)) : 0;
    return latMin < 60 && lonMin < 60 && latDeg * 60 + latMin <= 90 * 60 &&
           lonDeg * 60 + lonMin <= 180 * 60;
  };
  return position(2) || position(4);
}

}  // namespace

std::string IcaoAircraftAddress(const std::string& option) {
  const std::string code = Upper(Trimmed(option));
  bool hex = code.size() == 6;
  for (char c : code) hex = hex && std::isxdigit(static_cast<unsigned char>(c)) != 0;
  if (!hex)
    throw ExportError("--code " + Quoted(option) +
                      ": the aircraft address is six hexadecimal digits (A1B2C3)");
  return code;
}

std::string IcaoElapsedTimes(const std::string& option, long eetMinutes) {
  std::string out;
  for (const std::string& entry : Words(Upper(option))) {
    {
      const std::string point = entry.size() > 4 ? entry.substr(0, entry.size() - 4) : "";
      const long minutes = entry.size() > 4 ? Minutes(entry.substr(entry.size() - 4), 100) : -1;
      if (!IsPoint(point) || minutes < 0)
        throw ExportError("--eet " + Quoted(entry) +
                          ": each entry is a point or FIR (KZMA, 2500N07800W) and the elapsed"
                          " time to it, HHMM (KZMA0045)");
      if (minutes > eetMinutes)
        throw ExportError("--eet " + entry + ": " + Hhmm(minutes) +
                          " after take-off is past the flight's EET " + Hhmm(eetMinutes));
      out += (out.empty() ? "" : " ") + entry;
    }
  }
  if (out.empty()) throw ExportError("--eet: give a point and its elapsed time, as KZMA0045");
  return out;
}

std::string IcaoAdizEntry(const std::string& option, long offBlockMinutes, long eetMinutes) {
  const std::string text = Upper(Trimmed(option));
  const std::size_t slash = text.find('/');
  const std::string point = text.substr(0, slash);
  const long time = slash == std::string::npos ? -1 : Minutes(text.substr(slash + 1), 24);
  if (!IsPoint(point) || time < 0)
    throw ExportError("--adiz " + Quoted(option) +
                      ": the ADIZ entry point, \"/\" and the UTC time of entry, HHMM"
                      " (2630N07900W/1530)");
  // Minutes after the off-block time, the day wrapped.
  const long after = (time - offBlockMinutes + 24 * 60) % (24 * 60);
  if (after > eetMinutes)
    throw ExportError("--adiz " + text + ": " + Hhmm(time) + " UTC is not during the flight (off"
                      " block " + Hhmm(offBlockMinutes) + ", EET " + Hhmm(eetMinutes) + ")");
  return "ADIZ " + point + " " + Hhmm(time);
}

}  // namespace qelvor::exporting
