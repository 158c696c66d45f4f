#pragma once
// Reading an input file that may be anything the user named: only a
// regular file is read, and never more of it than the reader has room for,
// so that a link to /dev/zero cannot fill the memory nor a FIFO hang the
// tool waiting for a writer.

#include <cstddef>
#include <string>

namespace qelvor {

struct BoundedRead {
  /// The errno of a failure to open or read it (ENOENT when it is not
  /// there), 0 otherwise.
  int error = 0;
  /// It is there but no regular file (a directory, a device, a FIFO, a
  /// socket): nothing was read.
  bool notRegular = false;
  bool directory = false;
  /// It holds more than the bound; `bytes` has its first `maxBytes`.
  bool tooLarge = false;
  std::string bytes;

  bool Ok() const { return error == 0 && !notRegular && !tooLarge; }
};

/// The host file `path` (links followed), at most `maxBytes` of it. The
/// type is known before anything could block: the file is opened without
/// waiting and looked at before it is read.
BoundedRead ReadRegularHostFile(const std::string& path, std::size_t maxBytes);

/// What kept `read` from being Ok, for a one-line message after the file's
/// name: "No such file or directory", "a directory, not a file", "not a
/// regular file (a device, FIFO or socket)", "larger than 65536 bytes".
std::string BoundedReadProblem(const BoundedRead& read, std::size_t maxBytes);

}  // namespace qelvor
