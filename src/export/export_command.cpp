#include "export/export_command.h"

#include <string>
#include <string_view>

#include "export/icao_message.h"
#include "export/output_file.h"
#include "export/route_loader.h"
#include "platform/failure.h"
#include "platform/tool_arguments.h"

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

bool WantsNavlog(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--navlog") return true;
  return false;
}

int RunExportCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                     NavlogRun navlog) {
  if (WantsNavlog(argc, argv)) return navlog(argc, argv, out, err);
  Options options;
  ToolArguments args("qelvor-export", kUsage, argc, argv, out, err);
  while (const auto arg = args.Next()) {
    if (const FormatOption* format = Find(kFormats, *arg)) {
      options.format = format->format;
    } else if (const ValueOption* value = Find(kValues, *arg)) {
      const auto given = args.ValueOf(*arg);
      if (!given) break;
      value->value(options) = *given;
      if (value->icaoOnly && options.icaoOption.empty()) options.icaoOption = value->name;
    } else if (ToolArguments::IsOption(*arg)) {
      args.Unknown(*arg);
    } else {
      args.TakeOperand(options.log, *arg, "one flight log at a time");
    }
  }
  if (!args.Ended() && options.log.empty()) args.Refuse("no flight log named");
  if (!args.Ended() && options.format != Format::Icao && !options.icaoOption.empty())
    args.Refuse(std::string(options.icaoOption) + " belongs to --icao");
  if (const auto status = args.Ended()) return *status;

  try {
    WriteDocument(options.output, Document(options), out);
  } catch (const ExportError& e) {
    err << "qelvor-export: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace qelvor::exporting
