#include "shell/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/failure.h"

namespace qelvor::numbers {
namespace {

struct PlainCase {
  float value;
  const char* text;
};

TEST(PlainNumberTest, WritesSevenSignificantDigitsWithBlanks) {
  const PlainCase cases[] = {
      // The forms quoted for screens, reports and files.
      {7.0f, " 7 "},
      {-3.5f, "-3.5 "},
      {0.0f, " 0 "},
      {-0.0f, " 0 "},
      {72.0f, " 72 "},
      {38.5f, " 38.5 "},
      {0.38f, " .38 "},
      {0.41f, " .41 "},
      {1.35f, " 1.35 "},
      {152.0f, " 152 "},
      // Binary values just off the decimal one must not show their noise.
      {120.0f, " 120 "},
      {8.5f, " 8.5 "},
      {5.1f, " 5.1 "},
      {0.1f + 0.2f, " .3 "},
      {1.0f / 3.0f, " .3333333 "},
      {2.0f / 3.0f, " .6666667 "},
      {-2.0f / 3.0f, "-.6666667 "},
      {0.99999994f, " .9999999 "},
      // Seven integer digits are the most fixed notation takes.
      {1000000.0f, " 1000000 "},
      {9999999.0f, " 9999999 "},
      {10000000.0f, " 1E+07 "},
      {-10000000.0f, "-1E+07 "},
      {12345678.0f, " 1.234568E+07 "},
      {99999999.0f, " 1E+08 "},  // the float is 1E8
      // Either side of a power of ten: the float above shows as the power,
      // whose text reads as the float below, shown with its own digits.
      {1.00000018e28f, " 1E+28 "},
      {9.99999944e27f, " 9.999999E+27 "},
      // Exact ties on the seventh digit round away from zero.
      {1234567.5f, " 1234568 "},
      {1234566.5f, " 1234567 "},
      {12345665.0f, " 1.234567E+07 "},
      // Below 1: zeros after the point count against the seven positions.
      {0.0001234f, " .0001234 "},
      {0.00001234f, " 1.234E-05 "},
      {-0.00001234f, "-1.234E-05 "},
      {0.0000001f, " .0000001 "},
      {0.00000015f, " 1.5E-07 "},
      // The ends of the float range.
      {std::numeric_limits<float>::max(), " 3.402823E+38 "},
      {std::numeric_limits<float>::denorm_min(), " 1.401298E-45 "},
  };
  for (const PlainCase& c : cases) {
    EXPECT_EQ(PlainNumber(c.value), c.text) << "value " << c.value;
  }
}

TEST(NumberToTextTest, DropsOnlyTheTrailingBlank) {
  EXPECT_EQ(NumberToText(7.0f), " 7");
  EXPECT_EQ(NumberToText(-3.5f), "-3.5");
  EXPECT_EQ(NumberToText(0.38f), " .38");
  EXPECT_EQ(NumberToText(12345678.0f), " 1.234568E+07");
}

struct MaskCase {
  const char* mask;
  float value;
  const char* text;
};

TEST(FormatMaskTest, RightAlignsAndRoundsHalfAwayFromZero) {
  const MaskCase cases[] = {
      {"###", 152.4f, "152"},
      {"###", 152.5f, "153"},
      {"###", 2.5f, "  3"},
      {"###", -2.5f, " -3"},
      {"###", -12.0f, "-12"},
      {"###", 0.3f, "  0"},
      {"###", -0.3f, "  0"},  // no sign on a value that shows as 0
      {"###.#", 5.1333f, "  5.1"},
      {"###.#", 0.05f, "  0.1"},
      {"###.#", 0.0f, "  0.0"},
      {"###.#", 2.35f, "  2.4"},  // the float 2.3499999 is the typed 2.35
      {"###.##", 0.41f, "  0.41"},
      {"###.##", 1.35f, "  1.35"},
      {"###.##", 2.675f, "  2.68"},
      {"###.##", -0.41f, " -0.41"},
      {"###.##", 0.001f, "  0.00"},
      {"###.##", -0.004f, "  0.00"},
      {"####.##", 22.625f, "  22.63"},
      {"####.##", 1234.5f, "1234.50"},
      {"#.##", -0.41f, "-.41"},  // no room for the 0
      {".##", 0.5f, ".50"},
  };
  for (const MaskCase& c : cases) {
    EXPECT_EQ(FormatMask(c.mask, c.value), c.text) << c.mask << " with " << c.value;
  }
}

TEST(FormatMaskTest, WritesTooWideValuesInFullAfterPercent) {
  const MaskCase cases[] = {
      {"###", 1234.0f, "%1234"},
      {"###", -123.0f, "%-123"},
      {"###", 999.5f, "%1000"},  // the rounding makes it too wide
      {"###.##", 999.996f, "%1000.00"},
      {"###.#", 12345.67f, "%12345.7"},
      {".##", 1.5f, "%1.50"},
      {"####.##", 12345678.0f, "%12345678.00"},
      {"###", 1e20f, "%100000000000000000000"},
  };
  for (const MaskCase& c : cases) {
    EXPECT_EQ(FormatMask(c.mask, c.value), c.text) << c.mask << " with " << c.value;
  }
}

TEST(TextFieldTest, PadsOrCutsToTheWidth) {
  EXPECT_EQ(TextField("ORL", 4), "ORL ");
  EXPECT_EQ(TextField("KORLX", 4), "KORL");
  EXPECT_EQ(TextField("122.80", 6), "122.80");
  EXPECT_EQ(TextField("", 6), "      ");
  EXPECT_EQ(TextField("AB", 0), "");
  EXPECT_EQ(TextField("AB", -1), "");
}

TEST(NumericValueTest, TakesTheLeadingNumber) {
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"12", 12.0f},     {"  -3.5", -3.5f},  {"+7", 7.0f},     {".5", 0.5f},
      {"5.", 5.0f},      {"-.25", -0.25f},   {"28N", 28.0f},   {"12 34", 12.0f},
      {"1E3", 1000.0f},  {"1.5d2", 150.0f},  {"2.5e-1", 0.25f}, {"2e", 2.0f},
      {"3E+", 3.0f},     {"1e-50", 0.0f},    {"N28", 0.0f},    {"", 0.0f},
      {"-", 0.0f},       {".", 0.0f},        {"- 5", 0.0f},    {"0x10", 0.0f},
      {" 1E+28", 9.99999944e27f},  // the float nearest the power of ten
      // Whole numbers, exact up to seven digits, the nearest float beyond.
      {"9999999", 9999999.0f},     {"-0012345", -12345.0f},
      {"16777217", 16777216.0f},   {"-123456789", -123456792.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
  }
  EXPECT_FALSE(std::signbit(NumericValue("-0")));
}

TEST(NumericValueTest, DecimalValueStopsWhereAnExponentWouldStart) {
  const struct {
    const char* text;
    float decimal, numeric;
  } cases[] = {
      {"2E1", 2.0f, 20.0f},       {"1.5D2", 1.5f, 150.0f}, {" -8e0", -8.0f, -8.0f},
      {"2.5e-1", 2.5f, 0.25f},    {"+7", 7.0f, 7.0f},      {"-.25", -0.25f, -0.25f},
      {"28N", 28.0f, 28.0f},      {"E5", 0.0f, 0.0f},      {"", 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecimalValue(c.text), c.decimal) << '"' << c.text << '"';
    EXPECT_EQ(NumericValue(c.text), c.numeric) << '"' << c.text << '"';
  }
}

TEST(NumericValueTest, TooLargeForAFloatIsAnOverflow) {
  for (const char* text : {"1E39", "-1e39", "4e38", "1E99999999999999999999"}) {
    try {
      NumericValue(text);
      ADD_FAILURE() << text << " gave no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.errorNumber, err::kOverflow) << text;
    }
  }
}

TEST(RoundToInt16Test, RoundsToNearestWithTiesToEven) {
  const struct {
    float value;
    int whole;
  } cases[] = {
      {2.5f, 2},        {3.5f, 4},         {-2.5f, -2},  {-3.5f, -4},      {1.5f, 2},
      {0.49999997f, 0}, {7.6f, 8},         {-7.6f, -8},  {32767.4f, 32767}, {-32768.0f, -32768},
      {-32768.5f, -32768},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundToInt16(c.value), c.whole) << c.value;
  }
}

TEST(RoundToInt16Test, OutsideSixteenBitsIsAnOverflow) {
  for (float value : {32767.5f, 32768.0f, -32768.6f, 1e10f, std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
    try {
      RoundToInt16(value);
      ADD_FAILURE() << value << " gave no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.errorNumber, err::kOverflow) << value;
    }
  }
}

TEST(ParseNumberItemTest, AcceptsASignedDecimalNumberOrNothing) {
  const struct {
    const char* typed;
    float value;
  } cases[] = {
      {"", 0.0f},     {"   ", 0.0f},    {"12", 12.0f}, {" -3.5 ", -3.5f}, {".5", 0.5f},
      {"5.", 5.0f},   {"+7", 7.0f},     {"0012", 12.0f}, {"-0", 0.0f},
  };
  for (const auto& c : cases) {
    const std::optional<float> value = ParseNumberItem(c.typed);
    ASSERT_TRUE(value.has_value()) << '"' << c.typed << '"';
    EXPECT_EQ(*value, c.value) << '"' << c.typed << '"';
  }
  EXPECT_FALSE(std::signbit(*ParseNumberItem("-0")));
}

TEST(ParseNumberItemTest, AnythingElseIsRedoFromStart) {
  const std::string tooLarge = "1" + std::string(40, '0');
  for (const std::string typed : {"abc", "12a", "1,2", "12,", "1 2", "-", ".", "+", "--5", "5-",
                                  "1.2.3", "1E3", "- 5", tooLarge.c_str()}) {
    EXPECT_FALSE(ParseNumberItem(typed).has_value()) << '"' << typed << '"';
  }
}

TEST(ParseTextItemTest, TakesOneCommaFreeItem) {
  const struct {
    const char* typed;
    const char* text;
  } cases[] = {
      {"ORL", "ORL"},
      {"  ORL  ", "ORL"},
      {"", ""},
      {"ORLANDO INTL", "ORLANDO INTL"},
      {"5'6\"", "5'6\""},            // a quote inside is an ordinary character
      {"\"  A B \"", "  A B "},      // quotes keep the blanks
      {"  \"AB\"  ", "AB"},
      {"\"AB", "AB"},                // no closing quote: the rest
  };
  for (const auto& c : cases) {
    const std::optional<std::string> text = ParseTextItem(c.typed);
    ASSERT_TRUE(text.has_value()) << '"' << c.typed << '"';
    EXPECT_EQ(*text, c.text) << '"' << c.typed << '"';
  }
}

TEST(ParseTextItemTest, ACommaOrASecondItemIsRedoFromStart) {
  for (const char* typed : {"A,B", ",", "ORL,", "\"A,B\"", "\"AB\"CD"}) {
    EXPECT_FALSE(ParseTextItem(typed).has_value()) << '"' << typed << '"';
  }
}

}  // namespace
}  // namespace qelvor::numbers
