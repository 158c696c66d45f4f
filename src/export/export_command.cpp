#include "export/export_command.h"

#include <string>
#include <string_view>

#include "export/icao_message.h"
#include "export/navlog_command.h"
#include "export/output_file.h"
#include "export/route_loader.h"
#include "platform/failure.h"

namespace qelvor::exporting {
namespace {

constexpr const char* kUsage =
    "usage: qelvor-export [--gpx | --fpl] [-o FILE] LOG\n"
    "       qelvor-export --icao LOG --time HHMM --equipment EQUIP [--date YYMMDD]\n"
    "         [--level LEVEL] [--wake W] [--alternate ID] [--endurance HHMM]\n"
    "         [--pob N] [--remarks TEXT] [-o FILE]\n"
    "       qelvor-export --navlog [-o FILE] [--flow GPH] [--reserve MIN | --night]\n"
    "                     [--usable GAL] LOG   (see qelvor-export --navlog --help)\n"
    "  Writes the saved flight log LOG (a file of the current directory, as\n"
    "  the disk menu saves it) as GPX 1.1 (--gpx, the default), as a\n"
    "  flight-plan file for panel GPS units (--fpl) or as the ICAO flight-plan\n"
    "  message with the defaults of PLAN.DAT (--icao), to standard output or\n"
    "  to FILE. Positions come from the waypoint database named by\n"
    "  QELVOR.PRO in the current directory.\n";

#ifndef QELVOR_VERSION
#define QELVOR_VERSION "unknown"
#endif
constexpr const char* kVersion = "qelvor-export " QELVOR_VERSION "\n";

enum class Format { Gpx, Fpl, Icao };

struct Options {
  Format format = Format::Gpx;
  std::string output;
  std::string log;
  IcaoRequest icao;
  std::string_view icaoOption;  // the first option of the ICAO message given
};

// The options that choose what is written.
struct FormatOption {
  std::string_view name;
  Format format;
};
constexpr FormatOption kFormats[] = {
    {"--gpx", Format::Gpx},
    {"--fpl", Format::Fpl},
    {"--icao", Format::Icao},
};

// The options that take a value; icaoOnly ones belong to the ICAO message.
struct ValueOption {
  std::string_view name;
  bool icaoOnly;
  std::string& (*value)(Options&);
};
constexpr ValueOption kValues[] = {
    {"-o", false, [](Options& o) -> std::string& { return o.output; }},
    {"--time", true, [](Options& o) -> std::string& { return o.icao.time; }},
    {"--date", true, [](Options& o) -> std::string& { return o.icao.date; }},
    {"--level", true, [](Options& o) -> std::string& { return o.icao.level; }},
    {"--equipment", true, [](Options& o) -> std::string& { return o.icao.equipment; }},
    {"--wake", true, [](Options& o) -> std::string& { return o.icao.wake; }},
    {"--alternate", true, [](Options& o) -> std::string& { return o.icao.alternate; }},
    {"--endurance", true, [](Options& o) -> std::string& { return o.icao.endurance; }},
    {"--pob", true, [](Options& o) -> std::string& { return o.icao.pob; }},
    {"--remarks", true, [](Options& o) -> std::string& { return o.icao.remarks; }},
};

template <typename Table>
const auto* Find(const Table& table, std::string_view name) {
  for (const auto& entry : table)
    if (entry.name == name) return &entry;
  return static_cast<decltype(&table[0])>(nullptr);
}

std::string Document(const Options& options) {
  DosFiles files = DosFiles::FromEnvironment();
  const std::string dataPath = DataPathFromConfiguration(files);
  switch (options.format) {
    case Format::Gpx: return GpxDocument(LoadRoute(files, dataPath, options.log));
    case Format::Fpl: return FplDocument(LoadRoute(files, dataPath, options.log));
    case Format::Icao: return IcaoDocument(files, dataPath, options.log, options.icao);
  }
  return "";
}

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
    if (const FormatOption* format = Find(kFormats, arg)) {
      options.format = format->format;
    } else if (const ValueOption* value = Find(kValues, arg)) {
      if (++i == argc) {
        err << "qelvor-export: " << arg << " needs a value\n" << kUsage;
        return 2;
      }
      value->value(options) = argv[i];
      if (value->icaoOnly && options.icaoOption.empty()) options.icaoOption = value->name;
    } else if (arg.starts_with("-") && arg != "-") {
      err << "qelvor-export: unknown option " << arg << " (see qelvor-export --help)\n";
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
  if (options.format != Format::Icao && !options.icaoOption.empty()) {
    err << "qelvor-export: " << options.icaoOption << " belongs to --icao\n" << kUsage;
    return 2;
  }

  try {
    WriteDocument(options.output, Document(options), out);
  } catch (const ExportError& e) {
    err << "qelvor-export: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace qelvor::exporting
