#include "platform/host_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace qelvor {
namespace {

std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// So that a rename just made survives a power failure; nothing to report
// when the directory cannot be synced, the data itself already was.
void SyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (::fsync(fd) != 0) {
    // The file's own fsync succeeded; the rename is as safe as the host makes it.
  }
  ::close(fd);
}

struct Owner {
  bool keep = false;
  uid_t uid = 0;
  gid_t gid = 0;
};

// The bytes in a new temporary file of `directory`, synced and closed.
// Returns 0 or the errno; `temp` names the file (removed on failure).
int WriteTemporary(const std::string& directory, std::string_view bytes, mode_t mode,
                   const Owner& owner, const WriteFunction& write, std::string& temp) {
  temp = directory + (directory.back() == '/' ? "" : "/") + ".QELVOR-XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  int error = WriteAllAt(write, fd, bytes, 0);
  if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
  if (error == 0 && owner.keep && ::fchown(fd, owner.uid, owner.gid) != 0) {
    // Only root can give a file away; anyone else keeps a copy of their own.
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) ::unlink(temp.c_str());
  return error;
}

}  // namespace

int ReplaceHostFile(const std::string& path, std::string_view bytes, const WriteFunction& write) {
  std::string target = path;
  mode_t mode = NewFileMode();
  Owner owner;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return EISDIR;
    mode = st.st_mode & 07777;
    owner = {st.st_uid != ::geteuid() || st.st_gid != ::getegid(), st.st_uid, st.st_gid};
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
  } else if (errno != ENOENT) {
    return errno;
  }
  const std::string directory = ParentOf(target);
  std::string temp;
  int error = WriteTemporary(directory, bytes, mode, owner, write, temp);
  if (error != 0) return error;
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    error = errno;
    ::unlink(temp.c_str());
    return error;
  }
  SyncDirectory(directory);
  return 0;
}

int CreateHostFile(const std::string& path, std::string_view bytes, const WriteFunction& write) {
  const std::string directory = ParentOf(path);
  std::string temp;
  int error = WriteTemporary(directory, bytes, NewFileMode(), Owner{}, write, temp);
  if (error != 0) return error;
  // link() gives the name only where there is none, unlike rename().
  if (::link(temp.c_str(), path.c_str()) != 0) error = errno;
  ::unlink(temp.c_str());
  if (error == 0) SyncDirectory(directory);
  return error;
}

}  // namespace qelvor
