#include "platform/files/host_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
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

// A file being written is ".QELVOR-" + six random characters + "-" + the
// name it will replace (without that part when the name is too long for
// the host), and its writer holds a lock on it until it is renamed: a
// file of that pattern nobody holds was left by a write that was killed.
constexpr std::string_view kTemporaryPrefix = ".QELVOR-";
constexpr std::size_t kRandomLength = 6;

bool IsRandomPart(std::string_view text) {
  if (text.size() != kRandomLength) return false;
  for (char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// Whether `entry` is a temporary file of ours; with a `target`, one that was
// to replace that name.
bool IsTemporaryName(std::string_view entry, std::string_view target) {
  if (entry.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix) return false;
  entry.remove_prefix(kTemporaryPrefix.size());
  if (!IsRandomPart(entry.substr(0, kRandomLength))) return false;
  entry.remove_prefix(std::min(entry.size(), kRandomLength));
  if (target.empty()) return entry.empty() || entry.front() == '-';
  return entry.size() == target.size() + 1 && entry.front() == '-' && entry.substr(1) == target;
}

// Removes the temporary file `name` in the open directory if no writer holds
// it. Only while holding its lock, and only the very file that was locked.
void RemoveIfAbandoned(int directoryFd, const char* name) {
  const int fd = ::openat(directoryFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      ::fstatat(directoryFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
      named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
    ::unlinkat(directoryFd, name, 0);
  }
  ::close(fd);
}

// Makes and locks a new temporary file for `target` in the directory.
// Answers its descriptor and puts its path in `temp`, or -1 with errno set.
int MakeTemporary(const std::string& directory, const std::string& target, std::string& temp) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    temp = directory + (directory.back() == '/' ? "" : "/") + std::string(kTemporaryPrefix) +
           std::string(kRandomLength, 'X');
    const std::string named = temp + "-" + target;
    int suffix = static_cast<int>(target.size()) + 1;
    if (named.size() - directory.size() <= NAME_MAX) {
      temp = named;
    } else {
      suffix = 0;
    }
    const int fd = ::mkostemps(temp.data(), suffix, O_CLOEXEC);
    if (fd < 0) return -1;
    // A tidy-up that took the lock in the moment before ours may have
    // removed the name: then the file is no longer ours to write.
    struct stat held {};
    struct stat listed {};
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &held) == 0 &&
        ::lstat(temp.c_str(), &listed) == 0 && held.st_ino == listed.st_ino &&
        held.st_dev == listed.st_dev)
      return fd;
    ::close(fd);
  }
  errno = EAGAIN;
  return -1;
}

// The bytes in a new temporary file for `targetName` in `directory`,
// synced. Returns 0 or the errno; on success `fd` is the file, still open
// and locked so that no tidy-up takes it for abandoned before it has its
// name, and `temp` names it. On failure nothing is left behind.
int WriteTemporary(const std::string& directory, const std::string& targetName,
                   std::string_view bytes, mode_t mode, const Owner& owner,
                   const WriteFunction& write, std::string& temp, int& fd) {
  fd = MakeTemporary(directory, targetName, temp);
  if (fd < 0) return errno;
  int error = WriteAllAt(write, fd, bytes, 0);
  if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
  if (error == 0 && owner.keep && ::fchown(fd, owner.uid, owner.gid) != 0) {
    // Only root can give a file away; anyone else keeps a copy of their own.
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    ::close(fd);
    fd = -1;
  }
  return error;
}

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

// Removes what killed writes left in the host directory: the temporaries of
// `target`, or all of ours when it is empty.
void RemoveAbandonedTemporaries(const std::string& directory, std::string_view target) {
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (IsTemporaryName(entry->d_name, target)) RemoveIfAbandoned(::dirfd(dir), entry->d_name);
  }
  ::closedir(dir);
}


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
  RemoveAbandonedTemporaries(directory, NameOf(target));
  std::string temp;
  int fd = -1;
  int error = WriteTemporary(directory, NameOf(target), bytes, mode, owner, write, temp, fd);
  if (error != 0) return error;
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    error = errno;
    ::unlink(temp.c_str());
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) SyncDirectory(directory);
  return error;
}

int CreateHostFile(const std::string& path, std::string_view bytes, const WriteFunction& write) {
  const std::string directory = ParentOf(path);
  std::string temp;
  int fd = -1;
  int error = WriteTemporary(directory, NameOf(path), bytes, NewFileMode(), Owner{}, write, temp, fd);
  if (error != 0) return error;
  // link() gives the name only where there is none, unlike rename().
  if (::link(temp.c_str(), path.c_str()) != 0) error = errno;
  ::unlink(temp.c_str());
  ::close(fd);
  if (error == 0) SyncDirectory(directory);
  return error;
}

}  // namespace qelvor
