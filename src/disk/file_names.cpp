#include "disk/file_names.h"

#include "platform/failure.h"

namespace qelvor {

void CheckNameLengths(std::string_view dosPath) {
  std::size_t start = 0;
  while (start <= dosPath.size()) {
    std::size_t end = dosPath.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = dosPath.size();
    if (end - start > kLongestHostName) throw Failure{err::kBadFileName};
    start = end + 1;
  }
}

}  // namespace qelvor
