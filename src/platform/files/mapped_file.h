#pragma once
// A regular host file mapped read-only: a look-up of a few lines of a large
// sorted file (the airport facts) touches only the pages it halves through,
// where reading it would copy every byte first.

#include <cstddef>
#include <string>
#include <string_view>

namespace qelvor {

class MappedHostFile {
 public:
  MappedHostFile() = default;
  MappedHostFile(MappedHostFile&& other) noexcept;
  MappedHostFile& operator=(MappedHostFile&& other) noexcept;
  MappedHostFile(const MappedHostFile&) = delete;
  MappedHostFile& operator=(const MappedHostFile&) = delete;
  ~MappedHostFile();

  /// The file `path` mapped, when it is a regular file of 1 to `maxBytes`
  /// bytes that can be mapped; else an empty mapping (Mapped() false), and
  /// the caller reads it the plain way, which names what is wrong.
  static MappedHostFile Open(const std::string& path, std::size_t maxBytes);

  bool Mapped() const { return data_ != nullptr; }
  std::string_view Bytes() const { return {data_, size_}; }

 private:
  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace qelvor
