#include "export/icao_supplementary.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "export/export_error.h"
#include "export/icao_message.h"
#include "export/icao_text.h"

namespace qelvor::exporting {
namespace {

using namespace icao;

// HHMM with hours below 100, as minutes; -1 when it is not one.
long EnduranceMinutes(const std::string& text) {
  if (text.size() != 4 || !AllDigits(text)) return -1;
  const long hours = std::stol(text.substr(0, 2));
  const long minutes = std::stol(text.substr(2));
  return minutes < 60 ? hours * 60 + minutes : -1;
}

std::optional<double> PositiveNumber(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
      value <= 0)
    return std::nullopt;
  return value;
}

// E/ in minutes: given, or the usable fuel at the navigation log's flow,
// rounded down so that it never claims a minute more than the tanks hold.
long Endurance(const IcaoRequest& request, const LoggedFlight& log) {
  if (!request.endurance.empty() && !request.usable.empty())
    throw ExportError("--endurance and --usable: give one of them");
  if (!request.flow.empty() && request.usable.empty())
    throw ExportError("--flow gives the endurance with --usable: give --usable GAL too");
  if (!request.endurance.empty()) {
    const long minutes = EnduranceMinutes(request.endurance);
    if (minutes < 0)
      throw ExportError("--endurance " + Quoted(request.endurance) +
                        ": the fuel endurance is HHMM (0430)");
    return minutes;
  }
  if (request.usable.empty())
    throw ExportError("item 19 needs the fuel endurance E/: give --endurance HHMM or --usable GAL");
  const std::optional<double> usable = PositiveNumber(request.usable);
  if (!usable)
    throw ExportError("--usable " + Quoted(request.usable) +
                      ": the usable fuel in gallons, a number above 0");
  FuelRequest fuel;
  fuel.usable = usable;
  if (!request.flow.empty()) {
    fuel.flow = PositiveNumber(request.flow);
    if (!fuel.flow)
      throw ExportError("--flow " + Quoted(request.flow) +
                        ": the fuel flow in gallons per hour, a number above 0");
  }
  const double flow = PlanFuel(log, fuel).flow;
  // A hair below a whole minute through binary arithmetic is that minute.
  const double minutes = std::floor(*usable / flow * 60.0 + 1e-6);
  if (!(minutes <= 99 * 60 + 59))
    throw ExportError("--usable " + request.usable + " at " + Gallons(flow) +
                      " gal/h lasts 100 hours or more, past what E/ takes");
  if (minutes < 1)
    throw ExportError("--usable " + request.usable + " at " + Gallons(flow) +
                      " gal/h lasts less than a minute: E/0000 is no endurance");
  return static_cast<long>(minutes);
}

// E/ against the flight: never shorter than its EET; a warning inside the
// reserve the rules of flight ask for.
std::string CheckedEndurance(long endurance, long eet, bool ifr, bool night,
                             std::vector<std::string>* warnings) {
  const std::string e = "E/" + Hhmm(endurance);
  if (endurance == 0) throw ExportError(e + ": the fuel endurance must be above nothing");
  if (endurance < eet)
    throw ExportError(e + " is shorter than the flight's EET " + Hhmm(eet) +
                      ": the fuel does not last to the destination");
  const auto reserve = static_cast<long>(LegalReserveMinutes(ifr, night));
  if (endurance < eet + reserve && warnings)
    warnings->push_back(e + " leaves " + std::to_string(endurance - eet) +
                        " minutes beyond the EET " + Hhmm(eet) + "; " +
                        (ifr ? "14 CFR 91.167 asks 45 under IFR, beyond the alternate"
                         : night ? "14 CFR 91.151 asks 45 at night"
                                 : "14 CFR 91.151 asks 30 by day under VFR (45 at night: --night)"));
  return e;
}

std::string PersonsOnBoard(const std::string& option) {
  if (option.empty())
    throw ExportError("item 19 needs the persons on board P/: give --pob N");
  if (option.size() > 3 || !AllDigits(option) || Number(option) == 0)
    throw ExportError("--pob " + Quoted(option) + ": the persons on board, 1 to 999");
  return std::to_string(Number(option));
}

// Letters of `allowed`, each once, blanks ignored; given back in the order
// of `allowed`, which is the form's.
std::string Letters(const std::string& option, const std::string& name, std::string_view allowed,
                    const std::string& meaning) {
  const std::string text = Upper(option);
  std::string seen;
  for (char c : text) {
    if (c == ' ') continue;
    if (allowed.find(c) == std::string_view::npos || seen.find(c) != std::string::npos)
      throw ExportError(name + " " + Quoted(option) + ": each once of " + meaning);
    seen += c;
  }
  if (seen.empty()) throw ExportError(name + ": give " + meaning);
  std::string out;
  for (char c : allowed)
    if (seen.find(c) != std::string::npos) out += c;
  return out;
}

// D/: number of dinghies, their total capacity in persons, C when covered,
// their colour.
std::string Dinghies(const std::string& option) {
  const std::vector<std::string> parts = Words(IcaoFreeText(option, "--dinghies"));
  auto count = [](const std::string& w, std::size_t digits) {
    return w.size() <= digits && AllDigits(w) ? Number(w) : 0;
  };
  const int number = parts.size() > 0 ? count(parts[0], 2) : 0;
  const int capacity = parts.size() > 1 ? count(parts[1], 3) : 0;
  const bool covered = parts.size() > 2 && parts[2] == "C";
  const std::size_t colourAt = covered ? 3 : 2;
  if (number == 0 || capacity == 0 || parts.size() <= colourAt)
    throw ExportError("--dinghies " + Quoted(option) +
                      ": the number (1 to 99), their capacity in persons (1 to 999), C when"
                      " covered, and their colour (2 8 C ORANGE)");
  if (capacity < number)
    throw ExportError("--dinghies " + Quoted(option) + ": " + std::to_string(number) +
                      " dinghies hold at least " + std::to_string(number) + " persons");
  std::string out = std::to_string(number) + " " + std::to_string(capacity) + (covered ? " C" : "");
  for (std::size_t i = colourAt; i < parts.size(); ++i) out += " " + parts[i];
  return out;
}

std::string Entry(std::string_view indicator, const std::string& text) {
  return text.empty() ? "" : std::string(indicator) + text;
}

}  // namespace

std::string IcaoSupplementary(const IcaoRequest& request, const LoggedFlight& log,
                              const FlightPlanRecord& plan, long eetMinutes, bool ifr,
                              std::vector<std::string>* warnings) {
  const std::string endurance =
      CheckedEndurance(Endurance(request, log), eetMinutes, ifr, request.night, warnings);
  const std::string pob = PersonsOnBoard(request.pob);
  const std::string radio = request.radio.empty() ? ""
      : Letters(request.radio, "--radio", "UVE", "U (UHF 243.0), V (VHF 121.5), E (ELT)");
  const std::string survival = request.survival.empty() ? ""
      : Letters(request.survival, "--survival", "PDMJ", "P (polar), D (desert), M (maritime),"
                                                        " J (jungle)");
  const std::string jackets = request.jackets.empty() ? ""
      : Letters(request.jackets, "--jackets", "LFUV", "L (light), F (fluorescein), U (UHF radio),"
                                                      " V (VHF radio)");
  const std::string dinghies = request.dinghies.empty() ? "" : Dinghies(request.dinghies);
  const std::string colour = IcaoFreeText(IcaoPlainWords(plan.aircraftColor), "PLAN.DAT's colours");
  const std::string remarks = IcaoFreeText(request.sarRemarks, "--sar-remarks");
  const std::string pilot = IcaoFreeText(IcaoPlainWords(plan.pilotName), "PLAN.DAT's pilot");
  if (pilot.empty())
    throw ExportError("PLAN.DAT holds no pilot in command (field 5): item 19 C/ names the pilot"
                      " for search and rescue");
  std::string out;
  for (const std::string& part :
       {endurance, "P/" + pob, Entry("R/", radio), Entry("S/", survival), Entry("J/", jackets),
        Entry("D/", dinghies), Entry("A/", colour), Entry("N/", remarks), "C/" + pilot}) {
    if (part.empty()) continue;
    out += (out.empty() ? "" : " ") + part;
  }
  return out;
}

}  // namespace qelvor::exporting
