#include "install/installed_command.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "install/pilot_folder.h"

namespace qelvor::install {
namespace {

int Fail(const InstalledCommand& command, const std::string& reason) {
  std::fprintf(stderr, "%s: %s\n", command.name, reason.c_str());
  return 1;
}

// The install prefix: the parent of the folder holding this executable.
std::string InstallPrefix() {
  char path[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "";
  std::string exe(path, static_cast<std::size_t>(n));
  for (int level = 0; level < 2; ++level) {
    const std::size_t slash = exe.rfind('/');
    if (slash == std::string::npos) return "";
    exe.resize(slash);
  }
  return exe;
}

bool OnlyAsks(const InstalledCommand& command, int argc, char** argv) {
  if (command.terminalProgram) return argc > 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h" || arg == "--version") return true;
  }
  return false;
}

// The navigation log draws the state boundaries shipped beside the
// database; a program built elsewhere knows only its build tree's copy.
int PointAt(const char* variable, const std::string& file) {
  const char* set = std::getenv(variable);
  if (set != nullptr && *set != '\0') return 0;
  if (::access(file.c_str(), R_OK) != 0) return 0;
  return ::setenv(variable, file.c_str(), 1);
}

// The same for the airspace shipped beside the boundaries, under a name of
// its own: QELVOR_AIRSPACE stays the pilot's, which comes before the data
// folder's own airspace file, and the shipped one after it.
int PointAtInstalledMap(const std::string& dataFolder) {
  if (PointAt("QELVOR_MAP", dataFolder + "/map/STATES.TXT") != 0) return -1;
  return PointAt("QELVOR_SHIPPED_AIRSPACE", dataFolder + "/map/AIRSPACE.TXT");
}

std::string WorkingDirectory() {
  char path[PATH_MAX];
  return ::getcwd(path, sizeof path) != nullptr ? std::string(path) : std::string("/");
}

}  // namespace

int RunInstalledCommand(const InstalledCommand& command, int argc, char** argv) {
  const std::string prefix = InstallPrefix();
  if (prefix.empty()) return Fail(command, "cannot tell where it is installed");
  const std::string program = prefix + "/" + command.programDir + "/" + command.name;

  const EnvironmentLookup environment = [](const char* name) { return std::getenv(name); };
  const std::string shipped = prefix + "/" + command.dataDir;
  if (!OnlyAsks(command, argc, argv) && UsesPilotFolder(environment, WorkingDirectory(), shipped)) {
    const std::string folder = PilotFolder(environment);
    if (folder.empty()) return Fail(command, "no data folder: set HOME or XDG_DATA_HOME");
    try {
      PreparePilotFolder(shipped, folder, SystemWrite(), command.usesDatabase);
    } catch (const std::exception& e) {
      return Fail(command, std::string("data folder not ready: ") + e.what());
    } catch (...) {
      return Fail(command, "data folder not ready: a file of it cannot be read");
    }
    if (::setenv("QELVOR_DRIVE_C", folder.c_str(), 1) != 0 ||
        ::setenv("QELVOR_DRIVE_D", DatabaseFolder(folder).c_str(), 1) != 0) {
      return Fail(command, std::strerror(errno));
    }
    if (command.terminalProgram && ::chdir(folder.c_str()) != 0) {
      return Fail(command, folder + ": " + std::strerror(errno));
    }
  }
  if (PointAtInstalledMap(shipped) != 0) {
    return Fail(command, std::strerror(errno));
  }
  ::execv(program.c_str(), argv);
  return Fail(command, program + ": " + std::strerror(errno));
}

}  // namespace qelvor::install
