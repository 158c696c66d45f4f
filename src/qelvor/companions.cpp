#include "qelvor/companions.h"

#include "shell/drive_services.h"
#include "shell/input.h"
#include "shell/menu_table.h"
#include "qelvor/main_menu.h"
#include "shell/windows.h"

namespace qelvor {

Next ExitQuestion(MainProgram& program) {
  Shell& shell = program.shell;
  shell.HighlightOnBlack();
  shell.WriteAt(23, 21, "Exit Qelvor <Y>es or <N>o");
  // Left of column 40 on the question's row is yes, clicked or not.
  static constexpr MenuItem<bool> kYes[] = {{"Y", {23, 1, 39}, true}};
  if (!WaitForAnswer<bool>(shell, kYes, false)) return Next::MainMenuWindow;
  Screen& screen = shell.screen();
  screen.SetColor(15, 0);
  screen.Clear();
  DrawBox(shell, 15, 65, 2, 6);
  screen.PrintAt(3, 28, "Thank you for using QELVOR ");
  screen.Locate(8, 1);
  screen.SetColor(7, 0);
  return Next::Stop;
}

Next RunWeightAndBalance(MainProgram& program) {
  program.io.commands.Run("MOSTRA10");
  return Next::MainMenuFull;
}

Next RunSetupProgram(MainProgram& program) {
  Shell& shell = program.shell;
  program.io.commands.Run("QELSETUP");
  // The setup program saves QELVOR.PRO in the directory it leaves current;
  // on the PC that directory simply stayed current for us.
  if (const std::optional<std::string> left = program.io.commands.LastReportedDirectory()) {
    SelectDrive(shell, *left);
    ChangeDirectory(shell, *left);
  }
  if (!ReadConfiguration(program)) return Next::Stop;
  program.shell.TextColors();
  program.shell.screen().Clear();
  return Next::DiskMenu;
}

Next RunCommandShell(MainProgram& program) {
  Shell& shell = program.shell;
  Screen& screen = shell.screen();
  screen.SetColor(15, 0);
  screen.Clear();
  screen.PrintAt(1, 1, "Enter EXIT to Return to QELVOR");
  screen.NewLine();
  program.io.commands.InteractiveShell();
  SelectDrive(shell, shell.config.programDrive);
  if (ChangeDirectory(shell, shell.config.programDirectory) != 0) {
    screen.NewLine();
    screen.PrintLine("BAD DIRECTORY" + shell.config.programDirectory);
    // The menu clears it next: it stands on the terminal for the moment of
    // the invalid-key notice, and a key ends that moment.
    shell.console().Present();
    PauseForKey(shell, 2000);
  }
  shell.TextColors();
  screen.Clear();
  shell.MenuHighlightColors();
  DrawMenuWindow(shell);
  return Next::DiskMenu;
}

}  // namespace qelvor
