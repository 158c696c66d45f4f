#include "export/navlog/navlog_command.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "disk/flight_log_files.h"
#include "export/navlog/airspace_data.h"
#include "export/navlog/airspace_geometry.h"
#include "export/navlog/airspace_list.h"
#include "export/navlog/boundary_lines.h"
#include "export/navlog/fuel_plan.h"
#include "export/navlog/navlog_model.h"
#include "export/navlog/navlog_page.h"
#include "export/output_file.h"
#include "export/route_loader.h"
#include "flightplan/flight_plan_record.h"
#include "flightplan/plan_file.h"
#include "platform/failure.h"
#include "platform/tool_arguments.h"

namespace qelvor::exporting {
namespace {

constexpr const char* kUsage =
    "usage: qelvor-export --navlog [-o FILE] [--flow GPH] [--reserve MIN | --night]\n"
    "                     [--usable GAL] [--altitude FT] LOG\n"
    "  Writes the saved flight log LOG as a kneeboard navigation log (PDF, US\n"
    "  Letter): one row per leg with blanks for the times flown, the fuel with\n"
    "  its legal reserve (30 minutes by day, 45 with --night or when PLAN.DAT\n"
    "  says IFR, or MIN minutes), and the route on a map. --flow gives the fuel\n"
    "  flow (else it is worked out from the log), --usable the usable fuel\n"
    "  aboard in gallons. The airspace each leg enters is drawn on the map and\n"
    "  listed after it; --altitude gives the cruise altitude in feet MSL to set\n"
    "  against each area's limits.\n";

struct Options {
  std::string output;
  std::string log;
  FuelRequest fuel;
  std::optional<int> altitudeFt;
};

// A cruise altitude: whole feet from 0 to 60000.
std::optional<int> AltitudeFeet(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value < 0 || value > 60000) return std::nullopt;
  return value;
}

// A positive, finite decimal number and nothing else.
std::optional<double> PositiveNumber(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
    return std::nullopt;
  return value;
}

std::string Reason(const Failure& failure) {
  switch (failure.errorNumber) {
    case 53: return "not found";
    case 62: return "it ends inside a record";
    case 6: return "a number in it is too large";
    case 70: return "access denied";
    case 71: return "its drive is not mapped (set QELVOR_DRIVE_x) or not there";
    default: return "it cannot be read (error " + std::to_string(failure.errorNumber) + ")";
  }
}

// The day the log was saved, "24 DEC 2026", local time.
std::string SavedOn(const DosFiles& files, const std::string& logName) {
  struct stat status {};
  if (stat(files.HostPath(logName).c_str(), &status) != 0) return "";
  std::tm local{};
  if (!localtime_r(&status.st_mtime, &local)) return "";
  static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  return std::to_string(local.tm_mday) + " " + kMonths[local.tm_mon] + " " +
         std::to_string(local.tm_year + 1900);
}

// PLAN.DAT's type of flight, when the file is there.
bool PlanSaysIfr(DosFiles& files) {
  if (!files.FileExists(std::string(kPlanFileName))) return false;
  FlightPlanRecord plan;
  try {
    LoadPlanFile(files, plan);
  } catch (const Failure& failure) {
    throw ExportError("PLAN.DAT: " + Reason(failure));
  }
  std::string rules;
  for (char c : plan.flightRules)
    if (c != ' ') rules += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return rules == "IFR";
}

}  // namespace

bool WantsNavlog(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--navlog") return true;
  return false;
}

int RunNavlogCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  Options options;
  ToolArguments args("qelvor-export", kUsage, argc, argv, out, err);
  while (const auto arg = args.Next()) {
    if (*arg == "--navlog") continue;
    if (*arg == "--night") {
      options.fuel.night = true;
    } else if (*arg == "-o") {
      if (const auto given = args.ValueOf(*arg)) options.output = *given;
    } else if (*arg == "--flow" || *arg == "--reserve" || *arg == "--usable") {
      const auto given = args.ValueOf(*arg);
      if (!given) break;
      const std::optional<double> value = PositiveNumber(*given);
      if (!value) {
        err << "qelvor-export: " << *arg << " " << *given << ": not a positive number\n";
        return 1;
      }
      (*arg == "--flow" ? options.fuel.flow
                        : *arg == "--reserve" ? options.fuel.reserveMinutes : options.fuel.usable) =
          value;
    } else if (*arg == "--altitude") {
      const auto given = args.ValueOf(*arg);
      if (!given) break;
      options.altitudeFt = AltitudeFeet(*given);
      if (!options.altitudeFt) {
        err << "qelvor-export: --altitude " << *given << ": not a whole number of feet from 0 to 60000\n";
        return 1;
      }
    } else if (ToolArguments::IsOption(*arg)) {
      args.Unknown(*arg);
    } else {
      args.TakeOperand(options.log, *arg, "one flight log at a time");
    }
  }
  if (!args.Ended() && options.fuel.night && options.fuel.reserveMinutes)
    args.Refuse("--reserve and --night: give one of them");
  if (!args.Ended() && options.log.empty()) args.Refuse("no flight log named");
  if (const auto status = args.Ended()) return *status;

  try {
    DosFiles files = DosFiles::FromEnvironment();
    const std::string dataPath = DataPathFromConfiguration(files);
    const ExportRoute route = LoadRoute(files, dataPath, options.log);
    const RouteTables log = ReadSavedLog(files, options.log);
    if (!options.fuel.reserveMinutes) options.fuel.planIfr = PlanSaysIfr(files);
    const FuelPlan fuel = PlanFuel(LoggedFlightOf(log), options.fuel);
    const Navlog navlog = BuildNavlog(log, route, fuel, SavedOn(files, options.log));
    const std::vector<BoundaryLine> boundaries = ReadBoundaryLines(BoundaryFilePath());
    const AirspaceData airspaceData = ReadAirspace(AirspaceFilePath());
    const AirspaceIndex airspaceIndex(airspaceData);
    const NavlogAirspace airspace{airspaceData, airspaceIndex,
                                  ListAirspace(navlog.points, airspaceData, airspaceIndex, options.altitudeFt)};
    WriteDocument(options.output, NavlogPdf(navlog, boundaries, &airspace), out);
  } catch (const ExportError& e) {
    err << "qelvor-export: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace qelvor::exporting
