// The numeric value of a text and number to text. Any text either reads as
// a finite float or fails with the overflow error; the text of a float
// reads back to a float that prints the same text again, within the seven
// significant digits the form keeps.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "platform/failure.h"
#include "shell/numbers.h"

namespace numbers = qelvor::numbers;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const float v = numbers::NumericValue(text);
    FUZZ_CHECK(std::isfinite(v));
  } catch (const qelvor::Failure& failure) {
    FUZZ_CHECK(failure.errorNumber == 6);
  }
  if (const auto item = numbers::ParseNumberItem(text)) FUZZ_CHECK(std::isfinite(*item));
  if (const auto item = numbers::ParseTextItem(text))
    FUZZ_CHECK(item->find(',') == std::string::npos);

  if (size >= sizeof(float)) {
    float v;
    std::memcpy(&v, data, sizeof v);
    if (!std::isfinite(v)) return 0;
    const std::string shown = numbers::NumberToText(v);
    FUZZ_CHECK(numbers::PlainNumber(v) == shown + " ");
    const float back = numbers::NumericValue(shown);
    FUZZ_CHECK(numbers::NumberToText(back) == shown);
    // Seven significant digits: within half a unit of the seventh digit,
    // plus the rounding of the text back into a float.
    FUZZ_CHECK(std::fabs(static_cast<double>(back) - static_cast<double>(v)) <=
               std::fabs(static_cast<double>(v)) * (5e-7 + 6e-8) + 1.5e-45);
  }
  return 0;
}
