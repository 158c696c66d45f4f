#include "export/export_command.h"

#include <string>
#include <string_view>

#include "export/navlog_command.h"
#include "export/output_file.h"
#include "export/route_loader.h"
#include "platform/failure.h"

namespace qelvor::exporting {
namespace {

constexpr const char* kUsage =
    "usage: qelvor-export [--gpx | --fpl] [-o FILE] LOG\n"
    "       qelvor-export --navlog [-o FILE] [--flow GPH] [--reserve MIN | --night]\n"
    "                     [--usable GAL] LOG   (see qelvor-export --navlog --help)\n"
    "  Writes the saved flight log LOG (a file of the current directory, as\n"
    "  the disk menu saves it) as GPX 1.1 (--gpx, the default) or as a\n"
    "  flight-plan file for panel GPS units (--fpl), to standard output or\n"
    "  to FILE. Positions come from the waypoint database named by\n"
    "  QELVOR.PRO in the current directory.\n";

constexpr const char* kVersion = "qelvor-export 1.0\n";

struct Options {
  bool fpl = false;
  std::string output;
  std::string log;
};

}  // namespace

int RunExportCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  if (WantsNavlog(argc, argv)) return RunNavlogCommand(argc, argv, out, err);
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      out << kUsage;
      return 0;
    }
    if (arg == "--version") {
      out << kVersion;
      return 0;
    }
    if (arg == "--gpx") {
      options.fpl = false;
    } else if (arg == "--fpl") {
      options.fpl = true;
    } else if (arg == "-o") {
      if (++i == argc) {
        err << "qelvor-export: -o needs a file name\n" << kUsage;
        return 2;
      }
      options.output = argv[i];
    } else if (arg.starts_with("-") && arg != "-") {
      err << "qelvor-export: unknown option " << arg << "\n" << kUsage;
      return 2;
    } else if (options.log.empty()) {
      options.log = arg;
    } else {
      err << "qelvor-export: one flight log at a time\n" << kUsage;
      return 2;
    }
  }
  if (options.log.empty()) {
    err << "qelvor-export: no flight log named\n" << kUsage;
    return 2;
  }

  try {
    DosFiles files = DosFiles::FromEnvironment();
    const std::string dataPath = DataPathFromConfiguration(files);
    const ExportRoute route = LoadRoute(files, dataPath, options.log);
    const std::string document = options.fpl ? FplDocument(route) : GpxDocument(route);
    if (options.output.empty()) {
      out << document;
      out.flush();
      if (!out) throw ExportError("standard output could not be written");
    } else {
      WriteOutputFile(options.output, document);
    }
  } catch (const ExportError& e) {
    err << "qelvor-export: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace qelvor::exporting
