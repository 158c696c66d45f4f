#include "export/export_command.h"

#include <string>
#include <string_view>
#include <vector>

#include "export/icao_message.h"
#include "export/icao_text.h"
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
    "         [--level LEVEL] [--change POINT/N0110A065]... [--wake W]\n"
    "         [--alternate ID [--alternate-state ST]]\n"
    "         [--alternate2 ID [--alternate2-state ST]] [--pbn CODES]\n"
    "         [--nav TEXT] [--com TEXT] [--dat TEXT] [--sur CODES] [--code HEX]\n"
    "         [--eet POINTHHMM...] [--adiz POINT/HHMM] [--type-text TEXT]\n"
    "         [--remarks TEXT] [--night] [--radio UVE] [--survival PDMJ]\n"
    "         [--jackets LFUV] [--dinghies 'N CAP [C] COLOUR'] [--sar-remarks TEXT]\n"
    "         [-o FILE]\n"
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
    {"--sur", true, [](Options& o) -> std::string& { return o.icao.sur; }},
    {"--code", true, [](Options& o) -> std::string& { return o.icao.code; }},
    {"--eet", true, [](Options& o) -> std::string& { return o.icao.eet; }},
    {"--adiz", true, [](Options& o) -> std::string& { return o.icao.adiz; }},
    {"--alternate2", true, [](Options& o) -> std::string& { return o.icao.alternate2; }},
    {"--alternate-state", true, [](Options& o) -> std::string& { return o.icao.alternateState; }},
    {"--alternate2-state", true,
     [](Options& o) -> std::string& { return o.icao.alternate2State; }},
    {"--radio", true, [](Options& o) -> std::string& { return o.icao.radio; }},
    {"--survival", true, [](Options& o) -> std::string& { return o.icao.survival; }},
    {"--jackets", true, [](Options& o) -> std::string& { return o.icao.jackets; }},
    {"--dinghies", true, [](Options& o) -> std::string& { return o.icao.dinghies; }},
    {"--sar-remarks", true, [](Options& o) -> std::string& { return o.icao.sarRemarks; }},
    // Given once for each point where speed or level changes.
    {"--change", true,
     [](Options& o) -> std::string& { return o.icao.changes.emplace_back(); }},
};

template <typename Table>
const auto* Find(const Table& table, std::string_view name) {
  for (const auto& entry : table)
    if (entry.name == name) return &entry;
  return static_cast<decltype(&table[0])>(nullptr);
}

// A document and what standard error says of it once it is written.
struct Made {
  std::string document;
  std::string comment;  // the ICAO message's "# ..." line
  std::string notice;   // the database's cycle is not in force
  std::vector<std::string> warnings;  // what the document holds that a pilot should look at again
};

Made Document(const Options& options) {
  DosFiles files = DosFiles::FromEnvironment();
  const std::string dataPath = DataPathFromConfiguration(files);
  if (options.format == Format::Icao) {
    IcaoFiling filing = IcaoDocument(files, dataPath, options.log, options.icao, UtcClock{});
    return {filing.message, filing.note, filing.notice, filing.warnings};
  }
  const ExportRoute route = LoadRoute(files, dataPath, options.log);
  return {options.format == Format::Gpx ? GpxDocument(route) : FplDocument(route), "",
          route.notice, {}};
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
      // An empty value is a slip of the shell (an unset variable), never
      // "leave it out": that is done by leaving the option out.
      if (value->name != "-o" && icao::Trimmed(*given).empty()) {
        args.Refuse(std::string(value->name) + " needs a value; an empty one gives none (leave " +
                    std::string(value->name) + " out for the default)");
        break;
      }
      value->value(options) = *given;
      if (value->icaoOnly && options.icaoOption.empty()) options.icaoOption = value->name;
    } else if (*arg == "--night") {
      options.icao.night = true;
      if (options.icaoOption.empty()) options.icaoOption = "--night";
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
    const Made made = Document(options);
    WriteDocument(options.output, made.document, out);
    if (!made.comment.empty()) err << made.comment << "\n";
    if (!made.notice.empty()) err << "qelvor-export: " << made.notice << "\n";
    for (const std::string& warning : made.warnings) err << "qelvor-export: warning: " << warning << "\n";
  } catch (const ExportError& e) {
    err << "qelvor-export: " << ShownText(e.what()) << "\n";
    return 1;
  }
  return 0;
}

}  // namespace qelvor::exporting
