#include "setup/directories.h"

#include "platform/files/dos_files.h"
#include "platform/failure.h"

namespace qelvor {

std::string GetCurrentDrive(const DosFiles& files) { return std::string(1, files.CurrentDrive()); }

std::string GetCurrentDirectory(const DosFiles& files) {
  return files.CurrentDirectory().substr(1);
}

bool DirectoryExists(DosFiles& files, const std::string& path) {
  const std::string savedDrive = GetCurrentDrive(files);
  std::string rest = path;
  if (rest.size() >= 3 && rest[1] == ':') {
    // Selecting a drive that is not there would quietly stay on the current
    // one; resolving it says "not ready" instead, as the drive itself did.
    files.HostPath(rest.substr(0, 2));
    files.SelectDrive(rest);
    rest.erase(0, 2);
  } else {
    files.HostPath(savedDrive + ":");
  }
  const std::string savedDirectory = files.CurrentDirectory();
  const bool exists = files.ChangeDirectory(rest);
  files.ChangeDirectory(savedDirectory);
  files.SelectDrive(savedDrive);
  return exists;
}

std::int16_t MakeDirectory(DosFiles& files, const std::string& path) {
  try {
    files.MakeDirectory(path);
    return 0;
  } catch (const Failure&) {
    return 1;
  }
}

}  // namespace qelvor
