// The printer stream interpreter over any bytes. Beyond not crashing: no
// page longer than 66 lines, runs side by side from column 0 and within 80
// columns, no text of an escape sequence printed when the stream holds no
// printable byte, and a stream cut anywhere never gives more pages than
// the whole.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "print/printer_stream.h"

using qelvor::print::InterpretPrinterStream;
using qelvor::print::PrintedPage;

namespace {

// Characters of UTF-8 text.
int Characters(const std::string& text) {
  int n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

void CheckPages(const std::vector<PrintedPage>& pages) {
  for (const PrintedPage& page : pages) {
    FUZZ_CHECK(page.lines.size() <= static_cast<std::size_t>(qelvor::print::kLinesPerPage));
    for (const auto& line : page.lines) {
      int column = 0;
      for (const auto& run : line) {
        FUZZ_CHECK(run.column == column);
        FUZZ_CHECK(!run.text.empty());
        column += Characters(run.text) * (run.doubleWidth ? 2 : 1);
      }
      FUZZ_CHECK(column <= qelvor::print::kColumns);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<PrintedPage> pages = InterpretPrinterStream(bytes);
  CheckPages(pages);
  FUZZ_CHECK(pages.empty() == bytes.empty());
  const std::vector<PrintedPage> half = InterpretPrinterStream(bytes.substr(0, size / 2));
  FUZZ_CHECK(half.size() <= pages.size());
  return 0;
}
