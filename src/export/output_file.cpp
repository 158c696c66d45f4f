#include "export/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "export/export_error.h"
#include "platform/host_files.h"

namespace qelvor::exporting {
namespace {

[[noreturn]] void Fail(const std::string& path, int errnoValue) {
  throw ExportError(path + ": " + std::strerror(errnoValue));
}

// A device or a FIFO takes the document as a stream: no temporary file, no
// rename, and no offsets, which a pipe does not have.
void WriteStream(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) Fail(path, errno);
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
  if (error != 0) Fail(path, error);
}

}  // namespace

void WriteOutputFile(const std::string& path, std::string_view bytes) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int error = errno;
    struct stat link {};
    if (error == ENOENT && ::lstat(path.c_str(), &link) == 0)
      throw ExportError(path + ": a link to nothing; name the file itself");
    if (error != ENOENT) Fail(path, error);
  } else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISFIFO(st.st_mode)) {
    WriteStream(path, bytes);
    return;
  } else if (S_ISDIR(st.st_mode)) {
    throw ExportError(path + ": a directory, not a file");
  } else if (!S_ISREG(st.st_mode)) {
    throw ExportError(path + ": not a file, a device or a FIFO");
  } else if (::access(path.c_str(), W_OK) != 0) {
    // Replacing would get round the file's protection.
    Fail(path, errno);
  }
  if (const int error = ReplaceHostFile(path, bytes); error != 0) Fail(path, error);
}

void WriteDocument(const std::string& path, std::string_view bytes, std::ostream& out) {
  if (!path.empty()) {
    WriteOutputFile(path, bytes);
    return;
  }
  out << bytes;
  out.flush();
  if (!out) throw ExportError("standard output could not be written");
}

}  // namespace qelvor::exporting
