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

#include "platform/files/bounded_file.h"
#include "platform/files/dos_files.h"
#include "platform/failure.h"
#include "platform/files/host_files.h"

namespace qelvor {
namespace {

// DOS refuses to change a file with the read-only attribute; the host's
// counterpart is a file without any write permission bit, which stops root
// too, or one this process may not write.
bool IsReadOnly(const struct stat& st, const std::string& path) {
  return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

void StatOrThrow(const std::string& path, struct stat& st) {
  if (::stat(path.c_str(), &st) != 0) ThrowForErrno(errno);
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
  return ReadFileStart(dosPath, std::string::npos);
}

std::string DosFiles::ReadFileStart(std::string_view dosPath, std::size_t maxBytes) const {
  const Resolved resolved = ResolveName(dosPath);
  if (!resolved.exists) throw Failure{err::kFileNotFound};
  BoundedRead read = ReadRegularHostFile(resolved.Path(), maxBytes);
  if (read.error != 0) ThrowForErrno(read.error);
  // A directory, device or FIFO in a file's place cannot be read as one.
  if (read.notRegular) ThrowForErrno(EISDIR);
  return std::move(read.bytes);
}

void DosFiles::WriteFile(std::string_view dosPath, std::string_view bytes) {
  const Resolved resolved = ResolveName(dosPath);
  const std::string target = resolved.Path();
  if (resolved.exists) {
    struct stat st {};
    StatOrThrow(target, st);
    if (S_ISDIR(st.st_mode)) throw Failure{err::kPathAccess};
    if (IsReadOnly(st, target)) throw Failure{err::kPermissionDenied};
  }
  const int error = ReplaceHostFile(target, bytes, write_);
  if (error != 0) ThrowForErrno(error);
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

  // Readers stop at the first Ctrl-Z, so the new text goes in front of it;
  // the Ctrl-Z and whatever follows it (bytes an editor left there) move
  // back unchanged, since no byte of a waypoint file is ours to drop. The
  // writes are ordered so that a kill at any point leaves a file that reads
  // as the old one or the new one: the tail first goes to its new place
  // while the old Ctrl-Z still ends the text, then the new text but its
  // first byte, and last that one byte over the old Ctrl-Z.
  const std::string_view readable = TextBeforeEof(old);
  const std::string_view tail = std::string_view(old).substr(readable.size());
  const off_t cut = static_cast<off_t>(readable.size());
  std::string added;
  if (!readable.empty() && readable.back() != '\n' && readable.back() != '\r') added = "\r\n";
  added += bytes;

  if (!added.empty()) {
    const off_t moved = cut + static_cast<off_t>(added.size());
    if (tail.empty()) {
      error = WriteAllAt(write_, fd, added, cut);
    } else {
      error = WriteAllAt(write_, fd, tail, moved);
      if (error == 0) error = WriteAllAt(write_, fd, std::string_view(added).substr(1), cut + 1);
      if (error == 0 && ::fsync(fd) != 0) error = errno;
      if (error == 0) error = WriteAllAt(write_, fd, std::string_view(added).substr(0, 1), cut);
    }
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error != 0) {
    // Back to the old bytes: the tail goes into blocks the file already
    // has, and the records in front of it were never touched.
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
