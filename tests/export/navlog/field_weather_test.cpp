#include "export/navlog/field_weather.h"

#include <gtest/gtest.h>

#include <string>

#include "briefing/metar.h"
#include "briefing/taf.h"
#include "export/navlog/field_weather_section.h"
#include "paper/page_size.h"
#include "platform/scratch_dir.h"
#include "support/program_run.h"

namespace qelvor::exporting {
namespace {

using briefing::At;

// Orlando Executive as the runway end table gives it (true headings).
AirportFacts Orlando() {
  AirportFacts f;
  f.faaId = "ORL";
  f.icaoId = "KORL";
  f.state = "FL";
  f.elevationFt = 113;
  Runway r07{"07/25", 6004, 150, "ASPH", {}};
  r07.ends = {{"07", 65.0, {}, {}, {}, false, {}}, {"25", 245.0, {}, {}, {}, false, {}}};
  Runway r13{"13/31", 4638, 100, "ASPH", {}};
  r13.ends = {{"13", 125.0, {}, {}, {}, false, {}}, {"31", 305.0, {}, {}, {}, true, {}}};
  f.runways = {r07, r13};
  return f;
}

std::string Text(const FieldWeather& section) {
  std::string text = section.title + "\n";
  for (const WeatherLine& l : section.lines) text += (l.warning ? "!" : "") + l.text + "\n";
  return text;
}

FieldOfFlight Departure(const AirportFacts* facts, briefing::Minutes at) {
  FieldOfFlight field;
  field.role = "DEPARTURE";
  field.ident = "ORL";
  field.station = ReportStation("ORL", facts);
  field.facts = facts;
  if (facts) field.runways = facts->runways;
  field.position = {28.5455, -81.3329};
  field.at = at;
  field.daylight = true;
  return field;
}

TEST(FieldWeather, EveryRunwayEndInTheReportedWind) {
  const AirportFacts orlando = Orlando();
  FieldBriefingInputs inputs;
  inputs.time = At({2027, 1, 5}, 21, 50);
  inputs.crosswindLimitKt = 12;
  const struct {
    const char* report;
    std::vector<const char*> wanted;
  } kCases[] = {
      // 280 at 10 G 20: on 31 (305) head 9 cross 4L, gusts head 18 cross 8L;
      // on 25 (245) head 8 cross 6R, gusts 16 and 11R; 07 and 13 tailwinds.
      {"KORL 052153Z 28010G20KT 10SM FEW045 24/14 A3002",
       {"RWY 31: head 9  cross 4L   gusts: head 18  cross 8L   << most headwind",
        "RWY 25: head 8  cross 6R   gusts: head 16  cross 11R", "RWY 07: tail 8  cross 6L",
        "RWY 13: tail 9  cross 4R"}},
      // 200 at 15 G 25: 13 takes 25 x sin 75 = 24 across, beyond 12.
      {"KORL 052153Z 20015G25KT 10SM FEW045 24/14 A3002",
       {"!RWY 13: head 4  cross 14R   gusts: head 6  cross 24R   BEYOND THE 12 KT CROSSWIND LIMIT",
        "RWY 25: head 11  cross 11L   gusts: head 18  cross 18L   << most headwind   BEYOND THE 12 KT"}},
      {"KORL 052153Z VRB04KT 10SM FEW045 24/14 A3002",
       {"Runway winds: the wind is variable, any runway may take all 4 KT across"}},
      {"KORL 052153Z 00000KT 10SM FEW045 24/14 A3002", {"RWY 07: head 0  cross 0\n"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.report);
    inputs.metars = std::vector<briefing::Metar>{briefing::ParseMetar(c.report)};
    const std::vector<FieldWeather> sections = BriefFields({Departure(&orlando, *inputs.time)}, inputs);
    ASSERT_EQ(sections.size(), 1u);
    const std::string text = Text(sections[0]);
    for (const char* wanted : c.wanted) EXPECT_NE(text.find(wanted), std::string::npos) << wanted << "\n" << text;
  }
}

TEST(FieldWeather, TheLatestReportOfTheFieldAndItsAge) {
  const AirportFacts orlando = Orlando();
  FieldBriefingInputs inputs;
  inputs.metars = briefing::ParseMetars(
      "KORL 052053Z 27012KT 10SM FEW045 26/14 A3001\n"
      "KORL 051953Z 27012KT 10SM FEW045 26/14 A3001\n"
      "KMCO 052153Z 27012KT 10SM FEW045 26/14 A3001\n");
  const struct {
    briefing::Minutes time;
    const char* wanted;
    bool old;
  } kCases[] = {
      {At({2027, 1, 5}, 21, 50), "METAR 5 JAN 2053Z, 0:57 before 2150Z", false},
      {At({2027, 1, 5}, 22, 53), "METAR 5 JAN 2053Z, 2:00 before 2253Z", false},
      {At({2027, 1, 5}, 22, 54), "METAR 5 JAN 2053Z, 2:01 before 2254Z   OLD", true},
      // The next UTC day, though within two hours.
      {At({2027, 1, 6}, 0, 10), "METAR 5 JAN 2053Z, 3:17 before 0010Z   OLD", true},
      // A time before the latest report: the report after it still stands.
      {At({2027, 1, 5}, 20, 0), "METAR 5 JAN 2053Z, 0:53 after 2000Z", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.wanted);
    inputs.time = c.time;
    const std::vector<FieldWeather> sections = BriefFields({Departure(&orlando, c.time)}, inputs);
    ASSERT_EQ(sections.size(), 1u);
    const WeatherLine& head = sections[0].lines.at(0);
    EXPECT_EQ(head.text, c.wanted);
    EXPECT_EQ(head.warning, c.old);
  }
  // No report of the field at all says so; without facts the station is K and the identifier.
  FieldOfFlight lna = Departure(nullptr, At({2027, 1, 5}, 21, 50));
  lna.ident = "LNA";
  lna.station = ReportStation("LNA", nullptr);
  const std::vector<FieldWeather> none = BriefFields({lna}, inputs);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].lines.at(0).text, "METAR: none for KLNA in the file");
}

TEST(FieldWeather, TheForecastAtTheFieldsTimeAndTheSun) {
  FieldBriefingInputs inputs;
  inputs.tafs = briefing::ParseTafs(
      "TAF KORL 051130Z 0512/0612 27010KT P6SM FEW045=\n"
      "TAF AMD KORL 051730Z 0518/0618 27010KT P6SM FEW045 SCT250 FM052300 30006KT 3SM BR OVC008\n"
      "     TEMPO 0523/0603 1SM BR OVC004=\n");
  inputs.time = At({2027, 1, 5}, 22, 0);
  const struct {
    briefing::Minutes at;
    std::vector<const char*> wanted;
  } kCases[] = {
      {At({2027, 1, 5}, 22, 30),
       {"TAF at 2230Z (AMD issued 5 JAN 1730Z)", "VFR   wind 270/10 KT true   visibility P6SM",
        "day at 2230Z"}},
      {At({2027, 1, 5}, 23, 30),
       {"IFR   wind 300/6 KT true   visibility 3SM BR   OVC 800, ceiling 800 FT",
        "!beside it: TEMPO 0523/0603 1SM BR OVC004   (LIFR)", "NIGHT at 2330Z (14 CFR 1.1)",
        "Sun: rise 1218Z   set 2242Z   civil twilight ends 2308Z",
        "Passenger night currency (14 CFR 61.57(b)) counts from 2342Z to 1119Z"}},
      {At({2027, 1, 6}, 19, 0), {"!TAF at 1900Z (AMD issued 5 JAN 1730Z): outside its valid period"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(briefing::ClockText(c.at));
    const std::vector<FieldWeather> sections = BriefFields({Departure(nullptr, c.at)}, inputs);
    ASSERT_EQ(sections.size(), 1u);
    const std::string text = Text(sections[0]);
    for (const char* wanted : c.wanted) EXPECT_NE(text.find(wanted), std::string::npos) << wanted << "\n" << text;
  }
}

TEST(FieldWeather, TheNightsReserveSaysWhy) {
  const GeoPoint lna{26.593, -80.085};
  EXPECT_EQ(NightArrivalReason(lna, At({2027, 1, 5}, 23, 0)), "");
  EXPECT_EQ(NightArrivalReason(lna, At({2027, 1, 5}, 23, 29)),
            "night arrival 2329Z, after civil twilight ends 2306Z");
  EXPECT_EQ(NightArrivalReason(lna, At({2027, 1, 6}, 11, 0)),
            "night arrival 1100Z, before civil twilight begins 1144Z");
}

TEST(FieldWeather, ABoxThatDoesNotFitGoesOnANewPageWithItsHeading) {
  FieldWeather section;
  section.title = "DESTINATION LNA (KLNA)";
  // A line longer than the page is wide wraps at a blank, nothing lost.
  std::string longLine;
  for (int i = 0; i < 30; ++i) longLine += "GROUP" + std::to_string(i) + " ";
  section.lines = {{"METAR 5 JAN 2153Z", true}, {longLine, false, false, true}};
  paper::Document doc(paper::kLetter);
  const double first = DrawFieldWeather(doc, {section}, 100, 36, 540, 756, "NAVIGATION LOG   X   (weather)");
  EXPECT_EQ(doc.PageCount(), 1);
  const double second = DrawFieldWeather(doc, {section}, 730, 36, 540, 756, "NAVIGATION LOG   X   (weather)");
  EXPECT_EQ(doc.PageCount(), 2);
  EXPECT_LT(second, first + 20);  // at the new page's top
  platform_testing::ScratchDir dir;
  const std::string path = dir / "page.pdf";
  testing::WriteHostFile(path, doc.Finish());
  const std::string text = testing::CommandOutput("pdftotext -layout '" + path + "' -");
  const std::size_t page2 = text.find('\f');
  ASSERT_NE(page2, std::string::npos) << text;
  EXPECT_NE(text.find("(weather)", page2), std::string::npos) << text;
  EXPECT_NE(text.find("GROUP29", page2), std::string::npos) << text;
  // On the first page every group too, the line wrapped: the first and
  // the last group on lines of their own.
  const std::string one = text.substr(0, page2);
  const std::size_t from = one.find("GROUP0 "), to = one.find("GROUP29");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  EXPECT_NE(one.substr(from, to - from).find('\n'), std::string::npos) << one;
}

}  // namespace
}  // namespace qelvor::exporting
