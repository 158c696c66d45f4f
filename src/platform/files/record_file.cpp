// RecordFile, declared with DosFiles.
#include "platform/files/dos_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "platform/failure.h"

namespace qelvor {

RecordFile::RecordFile(DosFiles& files, std::string_view dosPath, int recordLength)
    : recordLength_(recordLength), write_(files.CurrentWriteFunction()) {
  if (recordLength < 1 || recordLength > 32767) {
    throw std::invalid_argument("record length must be 1 to 32767 bytes");
  }
  const std::string path = files.HostPath(dosPath);
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    const int openError = errno;
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) ThrowForErrno(openError);
    writable_ = false;
  }
  if (fd_ < 0) ThrowForErrno(errno);
  struct stat st {};
  const int error = ::fstat(fd_, &st) != 0 ? errno : (S_ISREG(st.st_mode) ? 0 : EISDIR);
  if (error != 0) {
    ::close(fd_);
    fd_ = -1;
    ThrowForErrno(error);
  }
  // The DOS read-only attribute: no write permission bit at all, which
  // root's open would otherwise ignore.
  if ((st.st_mode & 0222) == 0) writable_ = false;
}

RecordFile::~RecordFile() {
  if (fd_ < 0) return;
  if (writable_) ::fsync(fd_);
  ::close(fd_);
}

off_t RecordFile::OffsetOf(long n) const {
  if (n < 1 || n > kMaxRecord) throw Failure{err::kBadRecordNumber};
  return static_cast<off_t>(n - 1) * recordLength_;
}

std::string RecordFile::Read(long n) const {
  const off_t offset = OffsetOf(n);
  std::string record;
  const int error = ReadAt(fd_, static_cast<std::size_t>(recordLength_), offset, record);
  if (error != 0) ThrowForErrno(error);
  record.resize(static_cast<std::size_t>(recordLength_), '\0');
  return record;
}

void RecordFile::Write(long n, std::string_view bytes) {
  const off_t offset = OffsetOf(n);
  if (!writable_) throw Failure{err::kPermissionDenied};
  std::string record(bytes.substr(0, static_cast<std::size_t>(recordLength_)));
  record.resize(static_cast<std::size_t>(recordLength_), '\0');

  struct stat st {};
  if (::fstat(fd_, &st) != 0) ThrowForErrno(errno);
  std::string old;
  int error = ReadAt(fd_, record.size(), offset, old);
  if (error == 0) error = WriteAllAt(write_, fd_, record, offset);
  if (error != 0) {
    // Put back what the record held and cut what the write added, so a
    // full disk costs only the record that was not written.
    if (WriteAllAt(SystemWrite(), fd_, old, offset) == 0 && st.st_size < offset + recordLength_) {
      if (::ftruncate(fd_, st.st_size) != 0) {
        // The old records are intact; only the file's length is off.
      }
    }
    ThrowForErrno(error);
  }
}

long RecordFile::RecordCount() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) ThrowForErrno(errno);
  return static_cast<long>(st.st_size / recordLength_);
}

void RecordFile::Close() {
  if (fd_ < 0) return;
  int error = (writable_ && ::fsync(fd_) != 0) ? errno : 0;
  if (::close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  if (error != 0) ThrowForErrno(error);
}

}  // namespace qelvor
