#include "briefing/metar.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "briefing/briefing_error.h"
#include "briefing/flight_category.h"

namespace qelvor::briefing {
namespace {

// The first three as the observing handbook and the pilot's manual print
// their examples; the others in the forms those documents define, with the
// decoded figures beside each.
struct Case {
  const char* report;
  const char* station;
  int day, hour, minute;
  bool special, automated, corrected;
  std::optional<int> direction;  // nullopt: VRB, or no wind
  int speed;
  std::optional<int> gust, variableFrom, variableTo;
  double miles;
  bool lessThan, moreThan;
  const char* weather;  // the groups' texts, blank-separated
  std::optional<int> ceiling;
  std::optional<double> temperature, dewPoint, altimeter;
  FlightCategory category;
};

std::string WeatherTexts(const Metar& m) {
  std::string texts;
  for (const WeatherGroup& w : m.weather) texts += (texts.empty() ? "" : " ") + w.text;
  return texts;
}

TEST(Metar, PublishedExamplesDecodeGroupByGroup) {
  const Case kCases[] = {
      {"METAR KABC 121755Z AUTO 21016G24KT 180V240 1SM R11/P6000FT -RA BR BKN015 OVC025 06/04 A2990 "
       "RMK AO2 PK WND 20032/25 WSHFT 1715 VIS 3/4V1 1/2 VIS 3/4 RWY11 RAB07 CIG 013V017 CIG 014 RWY11 "
       "PRESFR SLP125 P0003 60009 T00640036 10066 21012 58033 TSNO $",
       "KABC", 12, 17, 55, false, true, false, 210, 16, 24, 180, 240, 1, false, false, "-RA BR", 1500,
       6.4, 3.6, 29.90, FlightCategory::Ifr},
      {"METAR KPIT 201955Z COR 22015G25KT 3/4SM R28L/2600FT TSRA OVC010CB 18/16 A2992 RMK SLP045 T01820159",
       "KPIT", 20, 19, 55, false, false, true, 220, 15, 25, std::nullopt, std::nullopt, 0.75, false, false,
       "TSRA", 1000, 18.2, 15.9, 29.92, FlightCategory::Lifr},
      {"SPECI KCVG 312220Z 31015G27KT 2 1/2SM -SN BKN008 OVC015 M02/M05 A2983",
       "KCVG", 31, 22, 20, true, false, false, 310, 15, 27, std::nullopt, std::nullopt, 2.5, false, false,
       "-SN", 800, -2, -5, 29.83, FlightCategory::Ifr},
      // Calm, a quarter mile and less, vertical visibility as the ceiling.
      {"KSFO 051756Z 00000KT M1/4SM FG VV001 11/11 A3002=", "KSFO", 5, 17, 56, false, false, false, 0, 0,
       std::nullopt, std::nullopt, std::nullopt, 0.25, true, false, "FG", 100, 11, 11, 30.02,
       FlightCategory::Lifr},
      // Variable wind, more than 6 miles, a ceiling above 3,000 ft.
      {"METAR KORL 051853Z VRB03KT P6SM FEW045 BKN250 31/22 A3001 RMK AO2 T03060222", "KORL", 5, 18, 53, false,
       false, false, std::nullopt, 3, std::nullopt, std::nullopt, std::nullopt, 6, false, true, "", 25000,
       30.6, 22.2, 30.01, FlightCategory::Vfr},
      // Metric visibility, hectopascals, a trend group after the altimeter.
      {"METAR EGLL 051750Z 24012KT 9999 FEW030 12/08 Q1013 NOSIG", "EGLL", 5, 17, 50, false, false, false,
       240, 12, std::nullopt, std::nullopt, std::nullopt, 9999 / 1609.344, false, true, "", std::nullopt, 12, 8,
       1013 * 0.02953, FlightCategory::Vfr},
      // Five miles in haze under a ceiling of 3,000 ft: MVFR both ways.
      {"METAR KLNA 051853Z 09008KT 5SM HZ SCT015 OVC030 M00/M01 A3015", "KLNA", 5, 18, 53, false, false, false,
       90, 8, std::nullopt, std::nullopt, std::nullopt, 5, false, false, "HZ", 3000, -0.0, -1, 30.15,
       FlightCategory::Mvfr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.report);
    const Metar m = ParseMetar(c.report);
    EXPECT_EQ(m.station, c.station);
    EXPECT_EQ(m.day, c.day);
    EXPECT_EQ(m.hour, c.hour);
    EXPECT_EQ(m.minute, c.minute);
    EXPECT_EQ(m.special, c.special);
    EXPECT_EQ(m.automated, c.automated);
    EXPECT_EQ(m.corrected, c.corrected);
    ASSERT_TRUE(m.wind);
    EXPECT_EQ(m.wind->directionDeg, c.direction);
    EXPECT_EQ(m.wind->speedKt, c.speed);
    EXPECT_EQ(m.wind->gustKt, c.gust);
    EXPECT_EQ(m.wind->variableFromDeg, c.variableFrom);
    EXPECT_EQ(m.wind->variableToDeg, c.variableTo);
    ASSERT_TRUE(m.visibility);
    EXPECT_DOUBLE_EQ(m.visibility->statuteMiles, c.miles);
    EXPECT_EQ(m.visibility->lessThan, c.lessThan);
    EXPECT_EQ(m.visibility->moreThan, c.moreThan);
    EXPECT_EQ(WeatherTexts(m), c.weather);
    EXPECT_EQ(m.CeilingFt(), c.ceiling);
    ASSERT_TRUE(m.temperatureC && m.dewPointC && m.altimeterInHg);
    EXPECT_NEAR(*m.temperatureC, *c.temperature, 1e-9);
    EXPECT_NEAR(*m.dewPointC, *c.dewPoint, 1e-9);
    EXPECT_NEAR(*m.altimeterInHg, *c.altimeter, 1e-9);
    EXPECT_EQ(CategoryOf(m.CeilingFt(), m.visibility), c.category);
  }
}

TEST(Metar, WeatherGroupsAreTakenApart) {
  const Metar m = ParseMetar("KDEN 051753Z 27020KT 1/2SM +TSRAGR VCSH FZFG BLSN SCT005 BKN010CB OVC020 M05/M07 A2980");
  ASSERT_EQ(m.weather.size(), 4u);
  EXPECT_EQ(m.weather[0].intensity, "+");
  EXPECT_EQ(m.weather[0].descriptor, "TS");
  EXPECT_EQ(m.weather[0].phenomena, (std::vector<std::string>{"RA", "GR"}));
  EXPECT_EQ(m.weather[1].intensity, "VC");
  EXPECT_EQ(m.weather[1].descriptor, "SH");
  EXPECT_TRUE(m.weather[1].phenomena.empty());
  EXPECT_EQ(m.weather[2].descriptor, "FZ");
  EXPECT_EQ(m.weather[3].descriptor, "BL");
  ASSERT_EQ(m.sky.size(), 3u);
  EXPECT_EQ(m.sky[1].cloud, "CB");
  EXPECT_EQ(m.CeilingFt(), 1000);
}

TEST(Metar, AProductsTextGivesEveryReportOnce) {
  // A bulletin's heading, a kind on its own line, a report wrapped onto an
  // indented line, one without "=", a NIL report, lines between reports.
  const char* kText =
      "SAUS70 KWBC 051800\n"
      "METAR\n"
      "KORL 051753Z 27008KT 10SM FEW045 SCT250 31/22 A3001 RMK AO2\n"
      "     SLP162 T03060222=\n"
      "KMCO 051753Z 26010KT 10SM SCT050 32/21 A3000\n"
      "SPECI KORL 051820Z 30015G25KT 3SM TSRA BKN020CB 25/22 A3003=\n"
      "this line is no report\n"
      "KLNA 051753Z NIL=\n";
  const std::vector<Metar> reports = ParseMetars(kText);
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_EQ(reports[0].station, "KORL");
  EXPECT_FALSE(reports[0].special);
  EXPECT_EQ(reports[0].remarks, "AO2 SLP162 T03060222");
  EXPECT_DOUBLE_EQ(*reports[0].temperatureC, 30.6);
  EXPECT_EQ(reports[1].station, "KMCO");
  EXPECT_EQ(reports[1].text, "KMCO 051753Z 26010KT 10SM SCT050 32/21 A3000");
  EXPECT_TRUE(reports[2].special);
  EXPECT_EQ(reports[2].minute, 20);
  EXPECT_TRUE(reports[3].missing);
  EXPECT_FALSE(reports[3].wind);
}

TEST(Metar, AReportWithoutStationOrTimeIsRefused) {
  const struct {
    const char* text;
    const char* message;
  } kCases[] = {
      {"METAR 27008KT 10SM", "no station"},
      {"KORL 27008KT 10SM", "no day and time"},
      {"KORL 321753Z 27008KT", "no day and time"},  // no 32nd
      {"KORL 052460Z 27008KT", "no day and time"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    try {
      ParseMetar(c.text);
      ADD_FAILURE() << "taken";
    } catch (const BriefingError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(Metar, GarbledGroupsAreLeftAndTheRestRead) {
  // A wind of 00005KT names no direction; 37010KT is past north; both are
  // no wind. The visibility and temperature after them still count.
  for (const char* report : {"KORL 051753Z 00005KT 3SM 20/10 A2992", "KORL 051753Z 37010KT 3SM 20/10 A2992"}) {
    SCOPED_TRACE(report);
    const Metar m = ParseMetar(report);
    EXPECT_FALSE(m.wind);
    ASSERT_TRUE(m.visibility);
    EXPECT_EQ(m.visibility->statuteMiles, 3);
    EXPECT_EQ(m.temperatureC, 20);
  }
}

}  // namespace
}  // namespace qelvor::briefing
