#include "disk/flight_log_screens.h"

#include <string>
#include <vector>

#include "disk/file_names.h"
#include "disk/flight_log_files.h"
#include "platform/files/dos_files.h"
#include "shell/input.h"
#include "shell/line_entry.h"
#include "shell/numbers.h"
#include "shell/windows.h"

namespace qelvor {
namespace {

constexpr int kNamesPerLine = 6;
constexpr int kNameColumnWidth = 13;

}  // namespace

DiskStep SaveFlightLogScreen(DiskSession& s) {
  Shell& shell = s.shell;
  Screen& screen = shell.screen();
  if (s.route.waypointCount == 0) {
    shell.TextColors();
    screen.Clear();
    shell.HighlightColors();
    shell.WriteAt(10, 14, "  You MUST create a Flight Plan prior to this option");
    shell.TextColors();
    screen.NewLine();
    shell.WriteAt(12, 1, "  Press <ENTER> for Main Menu");
    WaitKey(shell);
    return DiskStep::MainMenuFull;
  }
  screen.Clear();
  shell.WriteAt(10, 22, FlightLogFileName(s.route) + " is now being saved to disk");
  shell.console().Present();
  SaveFlightLog(shell.io.files, s.route);
  return DiskStep::DiskMenu;
}

void ShowSavedLogs(Shell& shell) {
  Screen& screen = shell.screen();
  const DosFiles& files = shell.io.files;
  screen.PrintLine(std::string(1, files.CurrentDrive()) + ":" + files.CurrentDirectory());
  const std::vector<std::string> names = files.ListFiles("*");
  std::string line;
  for (std::size_t i = 0; i < names.size(); ++i) {
    line += numbers::TextField(names[i], kNameColumnWidth);
    if ((i + 1) % kNamesPerLine == 0 || i + 1 == names.size()) {
      screen.PrintLine(line);
      line.clear();
    }
  }
}

DiskStep RetrieveOrDeleteLog(DiskSession& s) {
  Shell& shell = s.shell;
  Screen& screen = shell.screen();
  shell.TextColors();
  screen.Clear();
  shell.console().Beep();
  shell.HighlightColors();
  shell.WriteAt(2, 14, "This option will CLEAR data from current Flight Log");
  screen.PrintAt(4, 22, "       FLIGHT LOGS AVAILABLE       ");
  screen.NewLine();
  screen.NewLine();
  ShowSavedLogs(shell);
  screen.NewLine();
  screen.NewLine();
  shell.TextColors();
  screen.PrintLine("   Enter File name of Flight Log you wish to VIEW exactly as it appears");
  screen.NewLine();
  screen.NewLine();
  shell.HighlightColors();
  screen.PrintLine("           Type DELETE `filename' to Delete");
  screen.NewLine();
  shell.TextColors();
  screen.Print("           FILE NAME or <Q>uit   > ");
  shell.HighlightColors();
  const std::string typed = EnterText(shell);
  shell.TextColors();
  if (typed == "Q" || typed == "q") return DiskStep::MainMenuFull;
  if (const std::optional<std::string> name = DeleteTarget(typed)) {
    CheckNameLengths(*name);
    shell.io.files.DeleteFile(*name);
    screen.Clear();
    shell.MenuHighlightColors();
    DrawMenuWindow(shell);
    shell.TextColors();
    return DiskStep::DiskMenu;
  }
  RetrieveFlightLog(shell.io.files, typed, s.route);
  return DiskStep::FlightLogReport;
}

}  // namespace qelvor
