#pragma once
// A weather product's text that is not one: the message names the report
// and the group that could not be read.

#include <stdexcept>

namespace qelvor::briefing {

class BriefingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace qelvor::briefing
