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

namespace {

// Whether a number's text names a power of ten: its digits before any
// exponent are a single 1 among zeros.
bool IsPowerOfTen(const std::string& text) {
  const std::string mantissa = text.substr(0, text.find('E'));
  int ones = 0;
  for (char c : mantissa) {
    if (c == '1') ++ones;
    else if (c >= '2' && c <= '9') return false;
  }
  return ones == 1;
}

}  // namespace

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
    const std::string again = numbers::NumberToText(back);
    // A float just above a power of ten shows as that power (1.0000002E+28
    // is " 1E+28"), which reads as the float just below it, shown with the
    // finer digits of the decade below (" 9.999999E+27"). Anywhere else the
    // text reads back to the same text; there, one more round trip must.
    if (again != shown) {
      FUZZ_CHECK(IsPowerOfTen(shown));
      FUZZ_CHECK(numbers::NumberToText(numbers::NumericValue(again)) == again);
    }
    // Seven significant digits: within half a unit of the seventh digit,
    // plus the rounding of the text back into a float.
    FUZZ_CHECK(std::fabs(static_cast<double>(back) - static_cast<double>(v)) <=
               std::fabs(static_cast<double>(v)) * (5e-7 + 6e-8) + 1.5e-45);
  }
  return 0;
}
