#pragma once
// The one rule by which every tool writes what it makes to the path the
// user named, by what that path is:
// - nothing yet, a regular file, or a link to one: through the replacing
//   writer (ReplaceHostFile), so a reader never sees half a document, a
//   failure leaves an older file as it was, a link stays a link and the
//   file keeps its permissions; a link to nothing makes the file the link
//   names;
// - a character device or a FIFO (/dev/null, /dev/stdout, a pipe made with
//   mkfifo): written directly, as a stream, never replaced;
// - anything else (a directory, a socket, a block device): refused;
// - "-": standard output. An empty name is refused.

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qelvor {

/// Why the output could not be written; the text names the path and the
/// cause, for a one-line message.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Writes `bytes` to `path` by the rule above; "-" is `standardOutput`.
/// Throws OutputError.
void WriteOutputFile(const std::string& path, std::string_view bytes, std::ostream& standardOutput);

}  // namespace qelvor
