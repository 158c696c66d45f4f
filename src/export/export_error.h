#pragma once
// The one failure of the export's commands: a sentence for the pilot.

#include <stdexcept>

namespace qelvor::exporting {

/// One clear sentence for the user, naming the cause.
class ExportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace qelvor::exporting
