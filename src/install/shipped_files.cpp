#include "install/shipped_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/processes/process_interpreter.h"

namespace qelvor::install {

std::string ShippedFile(const std::string& relative, const char* sourceFile) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const auto installed = self.parent_path().parent_path().parent_path() / "share/qelvor" / relative;
    if (std::filesystem::exists(installed, error)) return installed.string();
  }
  return sourceFile;
}

std::string ShippedFileUnlessSet(const char* variable, const std::string& relative, const char* sourceFile) {
  const char* set = std::getenv(variable);
  return set != nullptr && *set != '\0' ? set : ShippedFile(relative, sourceFile);
}

int StartCompanion(const char* tool, const char* what, const char* name, const char* const* argv,
                   std::ostream& err) {
  const std::string companion = OwnDirectory() + "/" + name;
  ::execv(companion.c_str(), const_cast<char* const*>(argv));
  err << tool << ": cannot start " << what << " " << companion << ": " << std::strerror(errno) << "\n";
  return 1;
}

}  // namespace qelvor::install
