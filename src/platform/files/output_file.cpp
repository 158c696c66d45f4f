#include "platform/files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/files/host_files.h"
#include "platform/files/host_io.h"
#include "platform/shown_text.h"

namespace qelvor {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
  throw OutputError(ShownText(path) + ": " + why);
}

[[noreturn]] void FailErrno(const std::string& path, int errnoValue) {
  Fail(path, std::strerror(errnoValue));
}

// A device or a FIFO takes the document as a stream: no temporary file, no
// rename, and no offsets, which a pipe does not have.
void WriteStream(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) FailErrno(path, errno);
  std::size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) FailErrno(path, error);
}

// The path a chain of links ends at when its last link names nothing: the
// file to make. A relative link is taken from the link's own folder.
std::string EndOfLinks(const std::string& path) {
  std::string at = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(at.c_str(), target, sizeof target - 1);
    if (n < 0) FailErrno(path, errno);
    const std::string named(target, static_cast<std::size_t>(n));
    const std::size_t slash = at.rfind('/');
    at = named.starts_with('/') || slash == std::string::npos ? named
                                                              : at.substr(0, slash + 1) + named;
  }
  FailErrno(path, ELOOP);
}

// Failures name `given`, the path as the user wrote it.
void Replace(const std::string& path, std::string_view bytes, const std::string& given) {
  if (const int error = ReplaceHostFile(path, bytes); error != 0) FailErrno(given, error);
}

}  // namespace

void WriteOutputFile(const std::string& path, std::string_view bytes, std::ostream& standardOutput) {
  if (path.empty()) throw OutputError("an empty file name names no file");
  if (path == "-") {
    standardOutput.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    standardOutput.flush();
    if (!standardOutput) throw OutputError("standard output could not be written");
    return;
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int error = errno;
    if (error != ENOENT) FailErrno(path, error);
    // Nothing there, or a link to nothing: the link stays and the file it
    // names is made.
    Replace(EndOfLinks(path), bytes, path);
    return;
  }
  if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) {
    WriteStream(path, bytes);
  } else if (S_ISDIR(st.st_mode)) {
    Fail(path, "a directory, not a file");
  } else if (!S_ISREG(st.st_mode)) {
    Fail(path, "not a file, a character device or a FIFO");
  } else if (::access(path.c_str(), W_OK) != 0) {
    // Replacing would get round the file's protection.
    FailErrno(path, errno);
  } else {
    Replace(path, bytes, path);
  }
}

}  // namespace qelvor
