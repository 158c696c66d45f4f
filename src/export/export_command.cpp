#include "export/export_command.h"

#include <string>
#include <string_view>

#include "export/icao_message.h"
#include "export/output_file.h"
#include "export/route_loader.h"
#include "platform/failure.h"
#include "platform/shown_text.h"
#include "platform/tool_arguments.h"

namespace qelvor::exporting {
namespace {

constexpr const char* kUsage =
    "usage: qelvor-export [--gpx | --fpl] [-o FILE] LOG\n"
    "       qelvor-export --icao LOG --time HHMM --equipment EQUIP --pob N\n"
    "         (--endurance HHMM | --usable GAL [--flow GPH]) [--date YYMMDD]\n"
    "         [--level LEVEL] [--wake W] [--alternate ID] [--pbn CODES]\n"
    "         [--nav TEXT] [--com TEXT] [--dat TEXT] [--type-text TEXT]\n"
    "         [--remarks TEXT] [-o FILE]\n"
    "       qelvor-export --navlog [-o FILE] [--flow GPH] [--reserve MIN] [--night]\n"
    "                     [--usable GAL] [--time HHMM] [--metar FILE] [--taf FILE]\n"
    "                     LOG   (see qelvor-export --navlog --help)\n"
    "  Writes the saved flight log LOG, as the disk menu saves it in the\n"
    "  working folder (the data folder for an installed command, see Install),\n"
    "  as GPX 1.1 (--gpx, the default), as a flight-plan file for panel GPS\n"
    "  units (--fpl) or as the ICAO flight-plan message with the defaults of\n"
    "  PLAN.DAT (--icao), to standard output or to FILE. Positions come from\n"
    "  the waypoint database named by QELVOR.PRO in the working folder.\n";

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
    {"--usable", true, [](Options& o) -> std::string& { return o.icao.usable; }},
    {"--flow", true, [](Options& o) -> std::string& { return o.icao.flow; }},
    {"--pbn", true, [](Options& o) -> std::string& { return o.icao.pbn; }},
    {"--nav", true, [](Options& o) -> std::string& { return o.icao.nav; }},
    {"--com", true, [](Options& o) -> std::string& { return o.icao.com; }},
    {"--dat", true, [](Options& o) -> std::string& { return o.icao.dat; }},
    {"--type-text", true, [](Options& o) -> std::string& { return o.icao.typeText; }},
};

template <typename Table>
const auto* Find(const Table& table, std::string_view name) {
  for (const auto& entry : table)
    if (entry.name == name) return &entry;
  return static_cast<decltype(&table[0])>(nullptr);
}

// `note`: a comment for standard error once the document is written.
std::string Document(const Options& options, std::string& note) {
  DosFiles files = DosFiles::FromEnvironment();
  const std::string dataPath = DataPathFromConfiguration(files);
  switch (options.format) {
    case Format::Gpx: return GpxDocument(LoadRoute(files, dataPath, options.log));
    case Format::Fpl: return FplDocument(LoadRoute(files, dataPath, options.log));
    case Format::Icao: {
      IcaoFiling filing = IcaoDocument(files, dataPath, options.log, options.icao, UtcClock{});
      note = filing.note;
      return filing.message;
    }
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
      const auto given = value->name == "-o" ? args.PathOf(*arg) : args.ValueOf(*arg);
      if (!given) break;
      if (value->name == "-o" && given->empty()) {
        args.Refuse("-o needs a file name (without -o the document goes to standard output)");
        break;
      }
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
    std::string note;
    WriteDocument(options.output, Document(options, note), out);
    if (!note.empty()) err << note << "\n";
  } catch (const ExportError& e) {
    err << "qelvor-export: " << ShownText(e.what()) << "\n";
    return 1;
  }
  return 0;
}

}  // namespace qelvor::exporting
