#include "export/output_file.h"

#include "export/export_error.h"
#include "platform/files/output_file.h"

namespace qelvor::exporting {

void WriteDocument(const std::string& path, std::string_view bytes, std::ostream& out) {
  try {
    WriteOutputFile(path.empty() ? "-" : path, bytes, out);
  } catch (const OutputError& e) {
    throw ExportError(e.what());
  }
}

}  // namespace qelvor::exporting
