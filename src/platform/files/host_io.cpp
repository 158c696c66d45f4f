#include "platform/files/host_io.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/failure.h"

namespace qelvor {

WriteFunction SystemWrite() {
  return [](int fd, const void* data, std::size_t size, off_t offset) {
    return ::pwrite(fd, data, size, offset);
  };
}

int ErrorNumberForErrno(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
      return err::kFileNotFound;
    case ENOTDIR:
      return err::kPathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return err::kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return err::kPermissionDenied;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return err::kBadFileName;
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
      return err::kPathAccess;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return err::kDiskNotReady;
    case EIO:
    default:
      return err::kDeviceIo;
  }
}

void ThrowForErrno(int errnoValue) {
  throw Failure{ErrorNumberForErrno(errnoValue)};
}

int WriteAllAt(const WriteFunction& write, int fd, std::string_view bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done,
                            offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int ReadAt(int fd, std::size_t size, off_t offset, std::string& out) {
  // The buffer follows what the file holds, not the limit: a bound of
  // 64 MiB must not cost 64 MiB (and the zeros to fill them) for a file of
  // one. One byte past the size fstat gives tells the end without a
  // second round; a file that grew meanwhile still reads up to the limit.
  std::size_t guess = 65536;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= offset) {
    guess = static_cast<std::size_t>(st.st_size - offset) + 1;
  }
  out.clear();
  std::size_t done = 0;
  while (done < size) {
    if (done == out.size()) out.resize(std::min(size, std::max(guess, done * 2)));
    const ssize_t n = ::pread(fd, out.data() + done, out.size() - done,
                              offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      out.resize(done);
      return errno;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  out.resize(done);
  return 0;
}

int ReadWhole(int fd, std::string& out) {
  out.clear();
  char buffer[65536];
  off_t offset = 0;
  for (;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return 0;
    out.append(buffer, static_cast<std::size_t>(n));
    offset += n;
  }
}

void LetWritesFailAtFileSizeLimit() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace qelvor
