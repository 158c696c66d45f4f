#include "platform/files/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files/host_io.h"

namespace qelvor {

BoundedRead ReadRegularHostFile(const std::string& path, std::size_t maxBytes) {
  BoundedRead read;
  // O_NONBLOCK: opening a FIFO would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    read.error = errno;
    return read;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    read.error = errno;
  } else if (!S_ISREG(st.st_mode)) {
    read.notRegular = true;
    read.directory = S_ISDIR(st.st_mode);
  } else {
    // One byte past the bound tells a file of exactly maxBytes from a
    // larger one; the size from fstat may already be out of date.
    const std::size_t wanted = maxBytes == std::string::npos ? maxBytes : maxBytes + 1;
    read.error = wanted == std::string::npos ? ReadWhole(fd, read.bytes)
                                             : ReadAt(fd, wanted, 0, read.bytes);
    if (read.error == 0 && wanted != std::string::npos && read.bytes.size() > maxBytes) {
      read.bytes.resize(maxBytes);
      read.tooLarge = true;
    }
  }
  ::close(fd);
  return read;
}

std::string BoundedReadProblem(const BoundedRead& read, std::size_t maxBytes) {
  if (read.error != 0) return std::strerror(read.error);
  if (read.directory) return "a directory, not a file";
  if (read.notRegular) return "not a regular file (a device, FIFO or socket)";
  if (read.tooLarge) return "larger than " + std::to_string(maxBytes) + " bytes";
  return "";
}

}  // namespace qelvor
