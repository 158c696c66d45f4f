// The file operations of DosFiles; paths, drives and directories are in
// dos_files.cpp.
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
#include <string>

#include "platform/dos_files.h"
#include "platform/failure.h"

namespace qelvor {
namespace {

std::string Join(const std::string& directory, std::string_view name) {
  std::string path = directory;
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

// DOS refuses to change a file with the read-only attribute; the host's
// counterpart is a file without any write permission bit, which stops root
// too, or one this process may not write.
bool IsReadOnly(const struct stat& st, const std::string& path) {
  return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

void StatOrThrow(const std::string& path, struct stat& st) {
  if (::stat(path.c_str(), &st) != 0) ThrowForErrno(errno);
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

std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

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

// Makes and locks a new temporary file for `target` in the directory.
// Answers its descriptor and puts its path in `temp`, or -1 with errno set.
int MakeTemporary(const std::string& directory, const std::string& target, std::string& temp) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    temp = Join(directory, std::string(kTemporaryPrefix) + std::string(kRandomLength, 'X'));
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

}  // namespace

bool DosFiles::FileExists(std::string_view dosPath) const {
  try {
    const Resolved resolved = ResolveName(dosPath);
    if (!resolved.exists) return false;
    // Non-blocking, so that a FIFO of that name cannot hang the test.
    const int fd = ::open(resolved.Path().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
  } catch (const Failure&) {
    return false;
  }
}

std::string DosFiles::ReadFile(std::string_view dosPath) const {
  const Resolved resolved = ResolveName(dosPath);
  if (!resolved.exists) throw Failure{err::kFileNotFound};
  const int fd = ::open(resolved.Path().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowForErrno(errno);
  struct stat st {};
  int error = ::fstat(fd, &st) != 0 ? errno : (S_ISDIR(st.st_mode) ? EISDIR : 0);
  std::string bytes;
  if (error == 0) error = ReadWhole(fd, bytes);
  ::close(fd);
  if (error != 0) ThrowForErrno(error);
  return bytes;
}

void DosFiles::WriteFile(std::string_view dosPath, std::string_view bytes) {
  const Resolved resolved = ResolveName(dosPath);
  std::string target = resolved.Path();
  std::string directory = resolved.directory;
  mode_t mode = NewFileMode();
  bool keepOwner = false;
  struct stat st {};
  if (resolved.exists) {
    StatOrThrow(target, st);
    if (S_ISDIR(st.st_mode)) throw Failure{err::kPathAccess};
    if (IsReadOnly(st, target)) throw Failure{err::kPermissionDenied};
    mode = st.st_mode & 07777;
    keepOwner = st.st_uid != ::geteuid() || st.st_gid != ::getegid();
    // A link keeps pointing at the file it named: replace the file itself.
    if (char* real = ::realpath(target.c_str(), nullptr)) {
      target = real;
      std::free(real);
      directory = ParentOf(target);
    }
  }

  const std::string targetName = target.substr(target.rfind('/') + 1);
  RemoveAbandonedTemporaries(directory, targetName);
  std::string temp;
  const int fd = MakeTemporary(directory, targetName, temp);
  if (fd < 0) ThrowForErrno(errno);
  int error = WriteAllAt(write_, fd, bytes, 0);
  if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
  if (error == 0 && keepOwner && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
    // Only root can give a file away; anyone else keeps a copy of their own.
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  // The lock goes with the descriptor, which stays open until the file has
  // its name, so that no tidy-up takes it for abandoned meanwhile.
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temp.c_str());
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) ThrowForErrno(error);
  SyncDirectory(directory);
}

void DosFiles::RemoveWriteLeftovers(std::string_view dosDirectory) const {
  try {
    RemoveAbandonedTemporaries(ResolveDirectory(dosDirectory).host, "");
  } catch (const Failure&) {
    // A directory that cannot be reached holds nothing to tidy.
  }
}

void DosFiles::AppendText(std::string_view dosPath, std::string_view bytes) {
  const Resolved resolved = ResolveName(dosPath);
  const std::string path = resolved.Path();
  if (resolved.exists) {
    struct stat st {};
    StatOrThrow(path, st);
    if (S_ISDIR(st.st_mode)) throw Failure{err::kPathAccess};
    if (IsReadOnly(st, path)) throw Failure{err::kPermissionDenied};
  }
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) ThrowForErrno(errno);
  std::string old;
  int error = ReadWhole(fd, old);
  if (error != 0) {
    ::close(fd);
    ThrowForErrno(error);
  }

  // Readers stop at the first Ctrl-Z: the new text goes in its place, and
  // what followed it (unreadable to them) is dropped. It is cut before the
  // text goes in, so that no moment leaves old bytes behind a new record
  // (they would be read as a record of their own once the Ctrl-Z is gone).
  const std::string_view readable = TextBeforeEof(old);
  const off_t cut = static_cast<off_t>(readable.size());
  std::string added;
  if (!readable.empty() && readable.back() != '\n' && readable.back() != '\r') added = "\r\n";
  added += bytes;

  if (old.size() > readable.size() && ::ftruncate(fd, cut) != 0) error = errno;
  if (error == 0) error = WriteAllAt(write_, fd, added, cut);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error != 0) {
    // Back to the old bytes: the tail fits the blocks it had, and the
    // records in front of it were never touched.
    const std::string_view tail = std::string_view(old).substr(readable.size());
    if (WriteAllAt(SystemWrite(), fd, tail, cut) == 0 &&
        ::ftruncate(fd, static_cast<off_t>(old.size())) == 0) {
      ::fsync(fd);
    }
    ::close(fd);
    if (!resolved.exists) ::unlink(path.c_str());
    ThrowForErrno(error);
  }
  if (::close(fd) != 0) ThrowForErrno(errno);
}

void DosFiles::DeleteFile(std::string_view dosPath) {
  const Resolved resolved = ResolveName(dosPath);
  if (!resolved.exists) throw Failure{err::kFileNotFound};
  const std::string path = resolved.Path();
  struct stat st {};
  StatOrThrow(path, st);
  // DOS deletes files only; a directory of that name is no file.
  if (S_ISDIR(st.st_mode)) throw Failure{err::kFileNotFound};
  if (IsReadOnly(st, path)) throw Failure{err::kPermissionDenied};
  if (::unlink(path.c_str()) != 0) ThrowForErrno(errno);
}

void DosFiles::MakeDirectory(std::string_view dosPath) {
  const Resolved resolved = ResolveName(dosPath);
  if (resolved.exists) throw Failure{err::kPathAccess};
  if (::mkdir(resolved.Path().c_str(), 0777) != 0) ThrowForErrno(errno);
}

}  // namespace qelvor
