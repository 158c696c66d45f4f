#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace qelvor::exporting {

/// Writes `bytes` to the host path `path`, by what it names:
/// - nothing yet, a regular file, or a link to one: through the platform's
///   replacing write, so a reader never sees half a document, a failure
///   leaves an older file as it was, a link stays a link and the file keeps
///   its permissions;
/// - a character or block device or a FIFO: written directly, as a stream;
/// - anything else (a directory, a socket, a link to nothing): refused.
/// Throws ExportError naming the path and the cause.
void WriteOutputFile(const std::string& path, std::string_view bytes);

/// The document to standard output when `path` is empty, else through
/// WriteOutputFile. Throws ExportError when it cannot be written.
void WriteDocument(const std::string& path, std::string_view bytes, std::ostream& out);

}  // namespace qelvor::exporting
