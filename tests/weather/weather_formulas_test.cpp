// The weather calculators' arithmetic: the worked figures, the humidity
// bands, and what happens past the 16-bit range.

#include "weather/weather_formulas.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/failure.h"

namespace qelvor::weather {
namespace {

struct Conversion {
  std::int16_t in, out;
};

TEST(FahrenheitToCelsius, WorkedFigures) {
  // -18 is R(-17.78); 37 is R(36.67).
  for (const Conversion& c : {Conversion{-40, -40}, Conversion{0, -18}, Conversion{32, 0},
                              Conversion{98, 37}, Conversion{212, 100}})
    EXPECT_EQ(FahrenheitToCelsius(c.in), c.out) << c.in;
}

TEST(CelsiusToFahrenheit, WorkedFigures) {
  // 99 is R(98.6).
  for (const Conversion& c : {Conversion{-40, -40}, Conversion{0, 32}, Conversion{37, 99},
                              Conversion{100, 212}})
    EXPECT_EQ(CelsiusToFahrenheit(c.in), c.out) << c.in;
}

TEST(Conversions, ExactAndNearestResults) {
  // (115 - 160) / 9 is -5 exactly, -45 / 5 + 32 is 23; 9 / 5 + 32 = 33.8
  // goes to the nearest, 34. (A whole input never lands on a half.)
  EXPECT_EQ(FahrenheitToCelsius(23), -5);
  EXPECT_EQ(CelsiusToFahrenheit(-5), 23);
  EXPECT_EQ(CelsiusToFahrenheit(1), 34);
}

TEST(Conversions, ProductsPastSixteenBitsAreOverflows) {
  // The last temperatures whose products fit, and the first that do not.
  EXPECT_EQ(FahrenheitToCelsius(6553), 3623);
  EXPECT_EQ(FahrenheitToCelsius(-6553), -3658);
  EXPECT_EQ(CelsiusToFahrenheit(3640), 6584);
  EXPECT_EQ(CelsiusToFahrenheit(-3640), -6520);
  for (std::int16_t f : {std::int16_t{6554}, std::int16_t{-6554}, std::int16_t{32767},
                         std::int16_t{-32768}}) {
    try {
      FahrenheitToCelsius(f);
      ADD_FAILURE() << f << " gave a figure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.errorNumber, err::kOverflow) << f;
    }
  }
  for (std::int16_t c : {std::int16_t{3641}, std::int16_t{-3641}}) {
    try {
      CelsiusToFahrenheit(c);
      ADD_FAILURE() << c << " gave a figure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.errorNumber, err::kOverflow) << c;
    }
  }
}

struct IndexCase {
  std::int16_t rh, t, index;
};

TEST(TemperatureHumidityIndex, WorkedFiguresOverTheBands) {
  // At 85 F, 0.8 x 85 = 68 (as a float, 68.0000010): 68 + 15 - k.
  for (const IndexCase& c : {IndexCase{95, 85, 83}, IndexCase{92, 85, 81}, IndexCase{85, 85, 79},
                             IndexCase{75, 85, 77}, IndexCase{65, 85, 73}, IndexCase{50, 85, 69},
                             IndexCase{0, 70, 57}, IndexCase{100, 100, 95}})
    EXPECT_EQ(TemperatureHumidityIndex(c.rh, c.t), c.index) << c.rh << "% " << c.t << " F";
}

TEST(HumidityTerm, BandEdges) {
  struct Band {
    std::int16_t rh;
    int k;
  };
  for (const Band& b : {Band{95, 0}, Band{94, 2}, Band{90, 2}, Band{89, 4}, Band{80, 4},
                        Band{79, 6}, Band{70, 6}, Band{69, 10}, Band{60, 10}, Band{59, 14},
                        Band{-5, 14}, Band{32767, 0}})
    EXPECT_EQ(HumidityTerm(b.rh), b.k) << b.rh;
}

struct ChillCase {
  std::int16_t t, w, result;
};

TEST(WindChill, WorkedExampleStepByStep) {
  const WindChillSteps s = WindChill(20, 20);
  EXPECT_EQ(s.v, 9);
  EXPECT_EQ(s.d, 40);
  EXPECT_EQ(s.h, 1258);
  EXPECT_EQ(s.x, 751);
  EXPECT_EQ(s.result, -11);
}

TEST(WindChill, WorkedFigures) {
  for (const ChillCase& c : {ChillCase{20, 20, -11}, ChillCase{20, 0, 20}, ChillCase{0, 30, -48},
                             ChillCase{40, 10, 29}, ChillCase{50, 5, 49}, ChillCase{-20, 45, -86}})
    EXPECT_EQ(WindChill(c.w, c.t).result, c.result) << c.t << " F, " << c.w << " mph";
}

TEST(WindChill, NoWindIsNoChill) {
  const WindChillSteps s = WindChill(0, 20);
  EXPECT_EQ(s.x, -89);
  EXPECT_EQ(s.result, 20);
}

TEST(WindChill, NegativeWindSpeedHasNoSquareRoot) {
  // -1 mph rounds to V 0 and still computes; -2 mph is V -1.
  EXPECT_EQ(WindChill(-1, 20).result, 20);
  for (std::int16_t w : {std::int16_t{-2}, std::int16_t{-100}}) {
    try {
      WindChill(w, 20);
      ADD_FAILURE() << w << " mph gave a figure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.errorNumber, err::kIllegalFunctionCall) << w;
    }
  }
}

TEST(WindChill, FiguresPastSixteenBitsAreOverflows) {
  // T - 32 below -32768; a gale whose heat-loss figure leaves the range.
  for (const ChillCase& c : {ChillCase{-32768, 10, 0}, ChillCase{20, 32767, 0},
                             ChillCase{32767, 30, 0}}) {
    try {
      WindChill(c.w, c.t);
      ADD_FAILURE() << c.t << " F, " << c.w << " mph gave a figure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.errorNumber, err::kOverflow) << c.t << " F, " << c.w << " mph";
    }
  }
}

}  // namespace
}  // namespace qelvor::weather
