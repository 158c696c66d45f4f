#include "export/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>

#include "export/route_loader.h"
#include "platform/host_io.h"

namespace qelvor::exporting {
namespace {

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

[[noreturn]] void Fail(const std::string& path, int errnoValue) {
  throw ExportError(path + ": " + std::strerror(errnoValue));
}

}  // namespace

void WriteOutputFile(const std::string& path, std::string_view bytes) {
  std::string temp = DirectoryOf(path) + "/.qelvor-export-XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) Fail(path, errno);
  int error = WriteAllAt(SystemWrite(), fd, bytes, 0);
  // mkstemp makes the file private; the document is for other programs too,
  // with the permissions any new file of the user's gets.
  const mode_t mask = umask(0);
  umask(mask);
  if (error == 0 && fchmod(fd, 0666 & ~mask) != 0) error = errno;
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temp.c_str());
    Fail(path, error);
  }
}

}  // namespace qelvor::exporting
