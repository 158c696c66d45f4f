// The colour choices apart from the screens: sets, typed values, the pairs
// the screen accepts.

#include "setup/colors.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/failure.h"

namespace qelvor {
namespace {

int FailureOf(void (*f)()) {
  try {
    f();
  } catch (const Failure& failure) {
    return failure.errorNumber;
  }
  return 0;
}

TEST(SetupColors, PredefinedSetsInRoleOrder) {
  EXPECT_EQ(ColorSet(1), (ColorRoles{7, 1, 15, 11, 1, 14}));
  EXPECT_EQ(ColorSet(2), (ColorRoles{11, 1, 15, 15, 0, 14}));
  EXPECT_EQ(ColorSet(3), (ColorRoles{7, 1, 15, 15, 4, 14}));
  EXPECT_EQ(ColorSet(4), (ColorRoles{7, 0, 15, 7, 0, 15}));
  Configuration c;
  SetRoles(c, ColorSet(3));
  EXPECT_EQ(c.menuBackgroundColor, 4);
  EXPECT_EQ(c.menuHighlightColor, 14);
  EXPECT_EQ(RolesOf(c), ColorSet(3));
}

TEST(SetupColors, TypedValuesRoundTiesToEven) {
  struct Case {
    const char* typed;
    std::int16_t previous;
    std::optional<std::int16_t> value;  // nothing: overflow
  };
  const Case cases[] = {
      {"7.5", 0, 8},    {"8.5", 0, 8},    {"6.5", 0, 6},   {"7.49", 0, 7},
      {"abc", 9, 0},    {"", 9, 9},       {"12abc", 0, 12}, {"-3", 0, -3},
      {"-2.5", 0, -2},  {"32767", 0, 32767}, {"-32768", 0, -32768},
      {"32768", 0, std::nullopt},  // beyond 16 bits
      {"1E40", 0, std::nullopt},   // beyond a float even
  };
  for (const Case& c : cases) {
    if (c.value) {
      EXPECT_EQ(UserColorValue(c.typed, c.previous), *c.value) << c.typed;
    } else {
      try {
        UserColorValue(c.typed, c.previous);
        ADD_FAILURE() << c.typed << " gave no failure";
      } catch (const Failure& f) {
        EXPECT_EQ(f.errorNumber, 6) << c.typed;
      }
    }
  }
}

TEST(SetupColors, ScreenTakesForegroundsTo31AndBackgroundsTo15) {
  EXPECT_EQ(FailureOf([] { CheckScreenColors(31, 15); }), 0);
  EXPECT_EQ(FailureOf([] { CheckScreenColors(0, 0); }), 0);
  EXPECT_EQ(FailureOf([] { CheckScreenColors(32, 0); }), 5);
  EXPECT_EQ(FailureOf([] { CheckScreenColors(7, 16); }), 5);
  EXPECT_EQ(FailureOf([] { CheckScreenColors(-1, 0); }), 5);
  EXPECT_EQ(FailureOf([] { CheckScreenColors(7, -1); }), 5);
}

}  // namespace
}  // namespace qelvor
