#include "shell/drive_services.h"

#include "platform/files/dos_files.h"

namespace qelvor {

void SelectDrive(Shell& shell, const std::string& drive) {
  if (drive.empty()) return;
  shell.io.files.SelectDrive(drive);
}

int ChangeDirectory(Shell& shell, const std::string& directory) {
  return shell.io.files.ChangeDirectory(directory) ? 0 : 1;
}

}  // namespace qelvor
