#include "platform/command_line.h"

#include <string>

namespace qelvor {
namespace {

struct ProgramHelp {
  std::string_view program;
  std::string_view what;
};

// Where every program works, and what it reads from the environment.
constexpr std::string_view kWhere =
    "\n"
    "  It works in the current directory when that holds QELVOR.PRO, or\n"
    "  when a drive is mapped by QELVOR_DRIVE_A .. QELVOR_DRIVE_Z. The\n"
    "  installed command otherwise works in the pilot's data folder,\n"
    "  $XDG_DATA_HOME/qelvor (~/.local/share/qelvor), made on first use:\n"
    "  drive C: is that folder and D: its copy of the waypoint database.\n"
    "\n"
    "Environment:\n"
    "  QELVOR_DRIVE_A .. QELVOR_DRIVE_Z  host directory of a drive letter\n"
    "  QELVOR_PRINTER  file or device for printed reports, or |command\n"
    "                  (default: LPT1.PRN in the current directory)\n"
    "  XDG_DATA_HOME, HOME  where the data folder is\n";

constexpr ProgramHelp kPrograms[] = {
    {"qelvor",
     "  Pre-flight planning for an 80 x 25 terminal: flight log, wind\n"
     "  corrections, weather calculations, weight and balance (mostra10),\n"
     "  flight plan, cost analysis, disk and print operations, setup\n"
     "  (qelsetup).\n"},
    {"mostra10",
     "  Weight and balance for up to 40 aircraft kept in AC.DAT: total\n"
     "  weight, moment, centre of gravity and any pounds over gross.\n"},
    {"qelsetup",
     "  Colours, windows, mouse use and the program and data drives and\n"
     "  directories of the suite, saved in the configuration QELVOR.PRO.\n"},
};

std::string_view WhatItDoes(std::string_view program) {
  for (const ProgramHelp& help : kPrograms) {
    if (help.program == program) return help.what;
  }
  return "";
}

}  // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(std::string_view program, int argc,
                                                   const char* const* argv) {
  if (argc <= 1) return std::nullopt;
  const std::string name(program);
  const std::string_view arg = argv[1];
  if (argc == 2 && (arg == "--help" || arg == "-h")) {
    return CommandLineAnswer{0,
                             "usage: " + name + " [--help | --version]\n" +
                                 std::string(WhatItDoes(program)) + std::string(kWhere) + "\nSee " +
                                 name + "(1).\n",
                             ""};
  }
  if (argc == 2 && arg == "--version") {
    return CommandLineAnswer{0, name + " " + kProgramVersion + "\n", ""};
  }
  const std::string_view wrong = arg == "--help" || arg == "-h" || arg == "--version" ? argv[2] : arg;
  return CommandLineAnswer{2, "",
                           name + ": " +
                               (wrong.starts_with("-") ? "unknown option " : "unexpected argument ") +
                               std::string(wrong) + " (see " + name + " --help)\n"};
}

}  // namespace qelvor
