#pragma once

#include <string>
#include <string_view>

namespace qelvor::exporting {

/// Writes `bytes` to the host file `path`: first to a temporary file in the
/// same directory, synced, then renamed over `path`, so a reader never sees
/// half a document and a failure leaves an older file as it was. Throws
/// ExportError naming the cause.
void WriteOutputFile(const std::string& path, std::string_view bytes);

}  // namespace qelvor::exporting
