// The NASR CSV reader on any bytes: it refuses the table (a one-line
// std::runtime_error) or gives rows whose every field is a view inside the
// table, without blanks at its ends, and whose columns are found by name.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/csv_table.h"
#include "fuzz_support.h"

using qelvor::data::CsvTable;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    const CsvTable table("T.csv", bytes);
    for (std::size_t r = 0; r < table.Rows(); ++r) {
      for (std::size_t c = 0; c < 8; ++c) {
        const std::string_view field = table.Field(r, c);
        FUZZ_CHECK(field.size() <= size);
        if (!field.empty()) FUZZ_CHECK(field.front() != ' ' && field.back() != ' ');
      }
      FUZZ_CHECK(table.Field(r, CsvTable::npos).empty());
    }
  } catch (const std::runtime_error& e) {
    const std::string_view what = e.what();
    FUZZ_CHECK(!what.empty() && what.find('\n') == std::string_view::npos);
  }
  return 0;
}
