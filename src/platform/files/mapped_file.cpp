#include "platform/files/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace qelvor {

MappedHostFile::MappedHostFile(MappedHostFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedHostFile& MappedHostFile::operator=(MappedHostFile&& other) noexcept {
  if (this != &other) {
    this->~MappedHostFile();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

MappedHostFile::~MappedHostFile() {
  if (data_ != nullptr) ::munmap(const_cast<char*>(data_), size_);
}

MappedHostFile MappedHostFile::Open(const std::string& path, std::size_t maxBytes) {
  MappedHostFile file;
  // O_NONBLOCK: a FIFO put in the file's place must not wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return file;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
      static_cast<std::size_t>(st.st_size) <= maxBytes) {
    const auto size = static_cast<std::size_t>(st.st_size);
    void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (at != MAP_FAILED) {
      file.data_ = static_cast<const char*>(at);
      file.size_ = size;
    }
  }
  ::close(fd);
  return file;
}

}  // namespace qelvor
