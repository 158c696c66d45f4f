#include "briefing/taf.h"

#include <gtest/gtest.h>

#include <string>

#include "briefing/briefing_error.h"
#include "briefing/flight_category.h"

namespace qelvor::briefing {
namespace {

// The pilot's manual's example forecast, as the product prints it.
constexpr const char* kPittsburgh =
    "TAF\n"
    "KPIT 091730Z 0918/1024 15005KT 5SM HZ FEW020 WS010/31022KT\n"
    "     FM091930 30015G25KT 3SM SHRA OVC015\n"
    "     TEMPO 0920/0922 1/2SM +TSRA OVC008CB\n"
    "     FM100100 27008KT 5SM SHRA BKN020 OVC040\n"
    "     PROB30 1004/1007 1SM -RA BR\n"
    "     FM101015 18005KT 6SM -SHRA OVC020\n"
    "     BECMG 1013/1015 P6SM NSW SKC=\n";

const Minutes kSeptember9 = At({2026, 9, 9}, 18, 0);

TEST(Taf, ThePublishedExampleDecodesGroupByGroup) {
  const std::vector<Taf> tafs = ParseTafs(kPittsburgh);
  ASSERT_EQ(tafs.size(), 1u);
  const Taf& t = tafs[0];
  EXPECT_EQ(t.station, "KPIT");
  EXPECT_EQ(t.issued.day, 9);
  EXPECT_EQ(t.validFrom.hour, 18);
  EXPECT_EQ(t.validTo.day, 10);
  EXPECT_EQ(t.validTo.hour, 24);
  ASSERT_EQ(t.groups.size(), 7u);
  struct Case {
    ChangeKind kind;
    int probability;
    int startDay, startHour;
    std::optional<int> direction;
    int speed;
    double miles;
    std::optional<int> ceiling;
  };
  const Case kCases[] = {
      {ChangeKind::Base, 0, 9, 18, 150, 5, 5, std::nullopt},
      {ChangeKind::From, 0, 9, 19, 300, 15, 3, 1500},
      {ChangeKind::Temporary, 0, 9, 20, std::nullopt, 0, 0.5, 800},
      {ChangeKind::From, 0, 10, 1, 270, 8, 5, 2000},
      {ChangeKind::Probability, 30, 10, 4, std::nullopt, 0, 1, std::nullopt},
      {ChangeKind::From, 0, 10, 10, 180, 5, 6, 2000},
      {ChangeKind::Becoming, 0, 10, 13, std::nullopt, 0, 6, std::nullopt},
  };
  for (std::size_t i = 0; i < t.groups.size(); ++i) {
    const ForecastGroup& g = t.groups[i];
    const Case& c = kCases[i];
    SCOPED_TRACE(g.text);
    EXPECT_EQ(g.kind, c.kind);
    EXPECT_EQ(g.probability, c.probability);
    EXPECT_EQ(g.start.day, c.startDay);
    EXPECT_EQ(g.start.hour, c.startHour);
    EXPECT_EQ(g.conditions.wind ? g.conditions.wind->directionDeg : std::nullopt, c.direction);
    EXPECT_EQ(g.conditions.wind ? g.conditions.wind->speedKt : 0, c.speed);
    ASSERT_TRUE(g.conditions.visibility);
    EXPECT_DOUBLE_EQ(g.conditions.visibility->statuteMiles, c.miles);
    EXPECT_EQ(g.conditions.CeilingFt(), c.ceiling);
  }
  EXPECT_EQ(t.groups[1].start.minute, 30);
  EXPECT_EQ(t.groups[1].conditions.wind->gustKt, 25);
  EXPECT_EQ(t.groups[2].text, "TEMPO 0920/0922 1/2SM +TSRA OVC008CB");
  EXPECT_TRUE(t.groups[6].conditions.noSignificantWeather);
}

TEST(Taf, TheConditionsInForceAtAnInstant) {
  const Taf t = ParseTaf(kPittsburgh);
  const PlacedTaf placed = Place(t, kSeptember9);
  EXPECT_EQ(placed.issued, At({2026, 9, 9}, 17, 30));
  EXPECT_EQ(placed.validTo, At({2026, 9, 11}, 0, 0));
  struct Case {
    int day, hour, minute;
    bool inPeriod;
    double prevailingMiles;      // of the conditions in force
    std::vector<const char*> beside;  // the groups' first words
    FlightCategory category;     // of the prevailing conditions
  };
  const Case kCases[] = {
      {9, 18, 0, true, 5, {}, FlightCategory::Mvfr},                  // the base
      {9, 19, 29, true, 5, {}, FlightCategory::Mvfr},                 // a minute before FM091930
      {9, 19, 30, true, 3, {}, FlightCategory::Mvfr},
      {9, 21, 0, true, 3, {"TEMPO"}, FlightCategory::Mvfr},           // TEMPO beside, not instead
      {9, 22, 0, true, 3, {}, FlightCategory::Mvfr},                  // TEMPO ends at 22
      {10, 5, 0, true, 5, {"PROB30"}, FlightCategory::Mvfr},
      {10, 14, 0, true, 6, {"BECMG"}, FlightCategory::Mvfr},          // the change under way
      {10, 15, 0, true, 6, {}, FlightCategory::Vfr},                  // in force from its end: P6SM SKC
      {10, 23, 59, true, 6, {}, FlightCategory::Vfr},
      {11, 0, 0, false, 6, {}, FlightCategory::Vfr},                  // the period's end
      {9, 17, 59, false, 5, {}, FlightCategory::Mvfr},                // before it
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
    const ForecastAt at = ConditionsAt(t, placed, At({2026, 9, c.day}, c.hour, c.minute));
    EXPECT_EQ(at.inPeriod, c.inPeriod);
    ASSERT_TRUE(at.prevailing.visibility);
    EXPECT_DOUBLE_EQ(at.prevailing.visibility->statuteMiles, c.prevailingMiles);
    ASSERT_EQ(at.beside.size(), c.beside.size());
    for (std::size_t i = 0; i < c.beside.size(); ++i)
      EXPECT_EQ(at.beside[i]->text.substr(0, std::string(c.beside[i]).size()), c.beside[i]);
    EXPECT_EQ(CategoryOf(at.prevailing.CeilingFt(), at.prevailing.visibility), c.category);
  }
  // The TEMPO's own category, over the conditions it leaves as they were.
  const ForecastAt storm = ConditionsAt(t, placed, At({2026, 9, 9}, 21, 0));
  const ForecastConditions tempo = Overlay(storm.prevailing, storm.beside[0]->conditions);
  EXPECT_EQ(CategoryOf(tempo.CeilingFt(), tempo.visibility), FlightCategory::Lifr);
  EXPECT_EQ(tempo.wind->speedKt, 15);  // the FM group's wind
}

TEST(Taf, AmendmentsAndPeriodsAcrossTheMonthsEnd) {
  const Taf t = ParseTaf(
      "TAF AMD KORL 312325Z 3123/0200 VRB03KT P6SM SCT250 BECMG 0102/0104 24010KT PROB40 TEMPO 0118/0122 "
      "2SM TSRA BKN015CB=");
  EXPECT_TRUE(t.amended);
  ASSERT_EQ(t.groups.size(), 3u);
  EXPECT_TRUE(t.groups[2].temporary);
  EXPECT_EQ(t.groups[2].probability, 40);
  const PlacedTaf placed = Place(t, At({2027, 1, 1}, 3, 0));
  EXPECT_EQ(placed.issued, At({2026, 12, 31}, 23, 25));
  EXPECT_EQ(placed.validFrom, At({2026, 12, 31}, 23, 0));
  EXPECT_EQ(placed.validTo, At({2027, 1, 2}, 0, 0));
  const ForecastAt later = ConditionsAt(t, placed, At({2027, 1, 1}, 19, 0));
  ASSERT_TRUE(later.prevailing.wind);
  EXPECT_EQ(later.prevailing.wind->directionDeg, 240);
  ASSERT_EQ(later.beside.size(), 1u);
  EXPECT_EQ(later.beside[0]->probability, 40);
}

TEST(Taf, AForecastWithoutItsGroupsIsRefused) {
  const struct {
    const char* text;
    const char* message;
  } kCases[] = {
      {"TAF 091730Z 0918/1024 15005KT", "no station"},
      {"TAF KPIT 0918/1024 15005KT", "no issue time"},
      {"TAF KPIT 091730Z 15005KT 5SM", "no valid period"},
      {"TAF KPIT 091730Z 0918/1024 15005KT TEMPO 1/2SM", "TEMPO without its period"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    try {
      ParseTaf(c.text);
      ADD_FAILURE() << "taken";
    } catch (const BriefingError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(ParseTaf("TAF KPIT 091730Z NIL=").missing);
  EXPECT_TRUE(ParseTaf("TAF AMD KPIT 091830Z 0918/1024 CNL=").cancelled);
}

}  // namespace
}  // namespace qelvor::briefing
