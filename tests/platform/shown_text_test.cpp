#include "platform/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace qelvor {
namespace {

using namespace std::string_literals;

TEST(ShownText, EveryByteVisibleOnOneLine) {
  struct Case {
    std::string given, shown;
  } cases[] = {
      {"plain C:\\QELVOR\\FL.FIL", "plain C:\\QELVOR\\FL.FIL"},
      {"a\nb\rc\td", "a\\nb\\rc\\td"},
      {"cut\0here"s, "cut\\0here"},
      {"\x1b[2J\x7f", "\\x1B[2J\\x7F"},
      {"CAF\xc3\x89 \xe2\x95\x90", "CAF\xc3\x89 \xe2\x95\x90"},  // valid UTF-8 kept
      {"\xc3", "\\xC3"},                                         // cut short
      {"\x90" "AF", "\\x90AF"},                                  // a code page 437 byte
      {"\xc0\xaf", "\\xC0\\xAF"},                                // overlong
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},                       // a surrogate
      {"\xc2\x9b", "\\xC2\\x9B"},                                // a C1 control
  };
  for (const Case& c : cases) EXPECT_EQ(ShownText(c.given), c.shown) << c.shown;
}

}  // namespace
}  // namespace qelvor
