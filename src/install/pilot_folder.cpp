#include "install/pilot_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "renewal/database_update.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_files.h"
#include "platform/files/host_io.h"

namespace qelvor::install {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConfiguration = "QELVOR.PRO";
constexpr const char* kHelpFile = "QELVOR.HLP";
constexpr const char* kShippedDatabase = "waypoints";
constexpr const char* kDatabaseCopy = "WAYPOINTS";

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

[[noreturn]] void Fail(const std::string& what, int errnoValue) {
  throw std::runtime_error(what + ": " + std::strerror(errnoValue));
}

// The entry of a directory whose name is `name` ignoring case, or empty.
std::string FindIgnoringCase(const std::string& directory, const std::string& name) {
  std::error_code error;
  if (fs::exists(fs::path(directory) / name, error)) return name;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().string();
    if (SameDosName(entry, name)) return entry;
  }
  return "";
}

std::string ReadHostFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(path, errno);
  std::string bytes;
  const int error = ReadWhole(fd, bytes);
  ::close(fd);
  if (error != 0) Fail(path, error);
  return bytes;
}

// Through the platform's replacing writer: a reader never finds half a
// file under the real name, and the rename is synced with its directory.
void WriteHostFile(const std::string& path, const std::string& bytes, const WriteFunction& write) {
  if (const int error = ReplaceHostFile(path, bytes, write); error != 0) Fail(path, error);
}

// True when `path` is `folder` or lies below it, links resolved.
bool IsWithin(const std::string& path, const std::string& folder) {
  std::error_code error;
  const fs::path inner = fs::weakly_canonical(path, error);
  if (error) return false;
  const fs::path outer = fs::weakly_canonical(folder, error);
  if (error) return false;
  auto it = inner.begin();
  for (const fs::path& part : outer) {
    if (part.empty()) continue;  // the trailing separator of a directory
    if (it == inner.end() || *it != part) return false;
    ++it;
  }
  return true;
}

void MakeFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) throw std::runtime_error(path + ": " + error.message());
}

}  // namespace

std::string PilotFolder(const EnvironmentLookup& environment) {
  if (const char* data = environment("XDG_DATA_HOME"); IsAbsolute(data)) {
    return std::string(data) + "/qelvor";
  }
  if (const char* home = environment("HOME"); IsAbsolute(home)) {
    std::string folder = home;
    if (folder.back() != '/') folder += '/';
    return folder + ".local/share/qelvor";
  }
  return "";
}

bool UsesPilotFolder(const EnvironmentLookup& environment, const std::string& workingDirectory,
                     const std::string& shippedFolder) {
  for (char drive = 'A'; drive <= 'Z'; ++drive) {
    const std::string variable = std::string("QELVOR_DRIVE_") + drive;
    const char* value = environment(variable.c_str());
    if (value != nullptr && *value != '\0') return false;
  }
  // The pilot's own folder holds a QELVOR.PRO too, but needs its drives.
  if (const std::string folder = PilotFolder(environment);
      !folder.empty() && IsWithin(workingDirectory, folder)) {
    return true;
  }
  // The shipped QELVOR.PRO is the starting one: a plan or log saved beside
  // it would be lost, or made unwritable, by the next package upgrade.
  if (!shippedFolder.empty() && IsWithin(workingDirectory, shippedFolder)) return true;
  const std::string found = FindIgnoringCase(workingDirectory, kConfiguration);
  return found.empty() || !fs::is_regular_file(fs::path(workingDirectory) / found);
}

std::string DatabaseFolder(const std::string& pilotFolder) {
  return pilotFolder + "/" + kDatabaseCopy;
}

void PreparePilotFolder(const std::string& shippedFolder, const std::string& pilotFolder,
                        const WriteFunction& write, bool withDatabase) {
  std::error_code error;
  if (fs::equivalent(shippedFolder, pilotFolder, error)) {
    throw std::runtime_error(pilotFolder +
                             " holds the installed files themselves; install under another prefix");
  }
  MakeFolder(pilotFolder);
  const std::string database = DatabaseFolder(pilotFolder);
  MakeFolder(database);

  const std::string configuration = pilotFolder + "/" + kConfiguration;
  if (FindIgnoringCase(pilotFolder, kConfiguration).empty()) {
    WriteHostFile(configuration, ReadHostFile(shippedFolder + "/" + kConfiguration), write);
  }
  const std::string shippedHelp = ReadHostFile(shippedFolder + "/" + kHelpFile);
  const std::string help = FindIgnoringCase(pilotFolder, kHelpFile);
  if (help.empty() || ReadHostFile(pilotFolder + "/" + help) != shippedHelp) {
    WriteHostFile(pilotFolder + "/" + (help.empty() ? std::string(kHelpFile) : help), shippedHelp,
                  write);
  }

  if (!withDatabase) return;
  const std::string shippedDatabase = shippedFolder + "/" + kShippedDatabase;
  std::vector<std::string> stateFiles;
  for (fs::directory_iterator it(shippedDatabase, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (it->is_regular_file() && MatchesDosPattern(name, "*.FIL")) stateFiles.push_back(name);
  }
  if (error) throw std::runtime_error(shippedDatabase + ": " + error.message());
  // One writer of the copy at a time; a renewal cut short is finished first.
  const FolderLock lock = renewal::LockDatabase(database);
  // A copy with a record of what it was made from is the renewal's to keep:
  // a state a download did not hold stays out, or its shipped records would
  // come back as the pilot's.
  if (!renewal::HasShippedRecord(database)) {
    for (const std::string& name : stateFiles) {
      if (!FindIgnoringCase(database, name).empty()) continue;
      WriteHostFile(database + "/" + ToUpperDos(name), ReadHostFile(shippedDatabase + "/" + name),
                    write);
    }
  }
  // A package of a newer cycle renews the copy, keeping the pilot's waypoints.
  renewal::RenewIfShippedIsNewer(shippedDatabase, database, write);
}

}  // namespace qelvor::install
