#include "shell/start_up.h"

#include "platform/failure.h"
#include "platform/files/dos_files.h"
#include "platform/files/folder_transaction.h"
#include "shell/configuration.h"

namespace qelvor {

void RemoveWriteLeftovers(DosFiles& files, const Configuration& config) {
  files.RemoveWriteLeftovers(".");
  const std::string data = DataPath(config);
  if (data.empty()) return;
  files.RemoveWriteLeftovers(data);
  // A renewal of the database stopped halfway is finished (or undone)
  // before anything of it is read.
  try {
    const FolderLock mended = LockAndMend(files.HostPath(data));
  } catch (const Failure&) {
    // A data path that names no folder is the program's to report when used.
  }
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
