#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace qelvor::exporting {

/// The document to standard output when no -o was given (`path` empty),
/// else by the platform's output rule (WriteOutputFile). Throws ExportError
/// when it cannot be written.
void WriteDocument(const std::string& path, std::string_view bytes, std::ostream& out);

}  // namespace qelvor::exporting
