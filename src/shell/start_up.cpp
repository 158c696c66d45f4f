#include "shell/start_up.h"

#include "shell/configuration.h"

namespace qelvor {

bool ReadConfigurationAtStart(Shell& shell, const std::string& programName) {
  if (ReadConfigurationFile(shell.io.files, shell.config)) return true;
  Screen& screen = shell.screen();
  screen.Clear();
  screen.PrintAt(10, 17, "You Must Run QELSETUP.EXE before executing " + programName);
  screen.Locate(11, 1);
  return false;
}

}  // namespace qelvor
