#include "route/earth.h"

#include <gtest/gtest.h>

namespace qelvor {
namespace {

// The tables' figures are rounded in float at each step: 11 minutes is
// 0x1.2eeefp+0 that way, 0x1.2eeeeep+0 when worked in double and rounded
// once, and the flight log's worked figures depend on the first.
TEST(Earth, TableDegreesRoundEachStepInFloat) {
  EXPECT_EQ(DecimalDegrees(1.0f, 11.0f), 0x1.2eeefp+0f);
  EXPECT_EQ(DecimalDegrees(-1.0f, -11.0f), -0x1.2eeefp+0f);
}

TEST(Earth, ExportDegreesKeepDoublePrecision) {
  EXPECT_DOUBLE_EQ(DecimalDegrees<double>(28.0f, 32.5f), 28.0 + 32.5 / 60.0);
  EXPECT_NE(DecimalDegrees<double>(1.0f, 11.0f),
            static_cast<double>(DecimalDegrees(1.0f, 11.0f)));
}

TEST(Earth, WestPositiveTurnsEastPositiveAndBack) {
  struct Case {
    double west, east;
  };
  for (const Case c : {Case{81.325, -81.325}, Case{-149.5, 149.5}, Case{0.0, 0.0},
                       Case{180.0, -180.0}}) {
    EXPECT_EQ(EastPositiveLongitude(c.west), c.east) << c.west;
    EXPECT_EQ(WestPositiveLongitude(c.east), c.west) << c.east;
  }
}

}  // namespace
}  // namespace qelvor
