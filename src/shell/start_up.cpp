#include "shell/start_up.h"

#include "platform/files/dos_files.h"
#include "shell/configuration.h"

namespace qelvor {

void RemoveWriteLeftovers(DosFiles& files, const Configuration& config) {
  files.RemoveWriteLeftovers(".");
  const std::string data = DataPath(config);
  if (!data.empty()) files.RemoveWriteLeftovers(data);
}

bool ReadConfigurationAtStart(Shell& shell, const std::string& programName) {
  const bool found = ReadConfigurationFile(shell.io.files, shell.config);
  RemoveWriteLeftovers(shell.io.files, shell.config);
  if (found) return true;
  Screen& screen = shell.screen();
  screen.Clear();
  screen.PrintAt(10, 17, "You Must Run QELSETUP.EXE before executing " + programName);
  screen.Locate(11, 1);
  return false;
}

}  // namespace qelvor
