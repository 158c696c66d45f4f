// PLAN.DAT byte for byte, read back with the field rules, its replacement
// that never loses the old file; the four fields the form takes from the
// route.

#include "flightplan/plan_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "flight_plan_fixture.h"
#include "platform/failure.h"
#include "platform/scratch_dir.h"

namespace qelvor::testing {
namespace {

FlightPlanDefaults Pilot() {
  FlightPlanDefaults d;
  d.flightType = "VFR";
  d.aircraftId = "N2345Q";
  d.aircraftType = "C172/U";
  d.aircraftColors = "WHITE/RED";
  d.pilotName = "JANE DOE";
  d.pilotPhone = "407-555-0100";
  d.streetAddress = "12 Oak St";
  d.city = "Tampa";
  d.state = "FL";
  d.homeBase = "ORL";
  return d;
}

struct BytesCase {
  const char* name;
  FlightPlanDefaults defaults;
  const char* expected;
};

void PrintTo(const BytesCase& c, std::ostream* out) { *out << c.name; }

class PlanFileBytesCases : public ::testing::TestWithParam<BytesCase> {};

TEST_P(PlanFileBytesCases, OneLineOfEightFields) {
  EXPECT_EQ(PlanFileBytes(GetParam().defaults), GetParam().expected);
}

FlightPlanDefaults With(void (*change)(FlightPlanDefaults&)) {
  FlightPlanDefaults d = Pilot();
  change(d);
  return d;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlanFileBytesCases,
    ::testing::Values(
        // The empty street, city and state joined by their two blanks.
        BytesCase{"all empty", FlightPlanDefaults{}, ",,,,,,  ,\r\n"},
        BytesCase{"address from street, city and state", Pilot(),
                  "VFR,N2345Q,C172/U,WHITE/RED,JANE DOE,407-555-0100,12 Oak St Tampa FL,ORL\r\n"},
        // A comma would shift every later field when the file is read back.
        BytesCase{"commas in the whole-line values as blanks",
                  With([](FlightPlanDefaults& d) {
                    d.aircraftColors = "WHITE, RED";
                    d.streetAddress = "12 Oak St, Apt 4";
                    d.city = "Tampa,";
                    d.state = ",FL";
                    d.homeBase = "ORL, KISM";
                  }),
                  "VFR,N2345Q,C172/U,WHITE  RED,JANE DOE,407-555-0100,12 Oak St  Apt 4 Tampa   FL,"
                  "ORL  KISM\r\n"},
        // Blanks typed into the whole-line entries stay where they were typed.
        BytesCase{"blanks kept",
                  With([](FlightPlanDefaults& d) {
                    d.streetAddress = " 12 Oak St ";
                    d.state = "";
                  }),
                  "VFR,N2345Q,C172/U,WHITE/RED,JANE DOE,407-555-0100, 12 Oak St  Tampa ,ORL\r\n"}));

TEST(PlanFile, ReadBackGivesTheEightFormFields) {
  FlightPlanDefaults d = Pilot();
  d.aircraftColors = "WHITE, RED";
  FlightPlanRecord plan = FilledRecord();
  TakePlanFields(PlanFileBytes(d), plan);
  EXPECT_EQ(plan.flightRules, "VFR");
  EXPECT_EQ(plan.aircraftId, "N2345Q");
  EXPECT_EQ(plan.aircraftType, "C172/U");
  EXPECT_EQ(plan.aircraftColor, "WHITE  RED");
  EXPECT_EQ(plan.pilotName, "JANE DOE");
  EXPECT_EQ(plan.pilotPhone, "407-555-0100");
  EXPECT_EQ(plan.pilotAddress, "12 Oak St Tampa FL");
  EXPECT_EQ(plan.homeBase, "ORL");
  // The rest of the form is not the file's.
  EXPECT_EQ(plan.remarks, FilledRecord().remarks);
  EXPECT_EQ(plan.route, FilledRecord().route);
}

TEST(PlanFile, FieldRulesOfTheDataFiles) {
  FlightPlanRecord plan;
  // Blanks before a field skipped, blanks at its end kept; Ctrl-Z ends it.
  TakePlanFields("  IFR,N1 ,,,,, Tampa ,KTPA\r\n\x1a,junk", plan);
  EXPECT_EQ(plan.flightRules, "IFR");
  EXPECT_EQ(plan.aircraftId, "N1 ");
  EXPECT_EQ(plan.aircraftType, "");
  EXPECT_EQ(plan.pilotAddress, "Tampa ");
  EXPECT_EQ(plan.homeBase, "KTPA");
  // All empty as saved: the address of two blanks reads as empty.
  TakePlanFields(",,,,,,  ,\r\n", plan);
  EXPECT_EQ(plan.pilotAddress, "");
  EXPECT_EQ(plan.homeBase, "");
}

TEST(PlanFile, FewerThanEightFieldsReadPastTheEndAndChangeNothing) {
  for (const char* content : {"", "\r\n", "VFR,N1,C172,RED,JANE,555,ADDR\r\n", "VFR,N1"}) {
    FlightPlanRecord plan = FilledRecord();
    try {
      TakePlanFields(content, plan);
      ADD_FAILURE() << "no failure for: " << content;
    } catch (const Failure& f) {
      EXPECT_EQ(f.errorNumber, err::kInputPastEnd) << content;
    }
    EXPECT_EQ(plan.flightRules, "VFR") << content;
    EXPECT_EQ(plan.pilotName, "JANE DOE") << content;
  }
}

TEST(PlanFile, MissingFileIsNotFound) {
  ProgramRun run;
  FlightPlanRecord plan;
  try {
    LoadPlanFile(run.files, plan);
    ADD_FAILURE() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.errorNumber, err::kFileNotFound);
  }
}

// Whatever stands as PLAN.DAT, the read ends at once: a FIFO is not waited
// on, a device without end and a file far past eight fields are not read
// whole. Each runs in a child that a hang ends by its alarm.
TEST(PlanFile, OnlyARegularFileWithinTheBoundIsRead) {
  const std::string fields = PlanFileBytes(Pilot());
  const struct {
    const char* what;
    std::function<void(const ProgramRun&)> make;
    std::string expected;  // the failure's number, or the type of flight read
  } kCases[] = {
      {"a FIFO", [](const ProgramRun& run) { ::mkfifo((run.dir / "PLAN.DAT").c_str(), 0600); },
       "75"},
      {"a link to /dev/zero",
       [](const ProgramRun& run) { std::filesystem::create_symlink("/dev/zero", run.dir / "PLAN.DAT"); },
       "75"},
      {"a folder", [](const ProgramRun& run) { run.dir.MakeDirs("PLAN.DAT"); }, "75"},
      {"1 MB", [&](const ProgramRun& run) { run.dir.Put("PLAN.DAT", fields + std::string(1 << 20, ' ')); },
       "75"},
      {"one byte past the bound",
       [&](const ProgramRun& run) {
         run.dir.Put("PLAN.DAT", fields + std::string(kMaxPlanFileBytes + 1 - fields.size(), ' '));
       },
       "75"},
      {"at the bound",
       [&](const ProgramRun& run) {
         run.dir.Put("PLAN.DAT", fields + std::string(kMaxPlanFileBytes - fields.size(), ' '));
       },
       "VFR"},
  };
  for (const auto& c : kCases) {
    ProgramRun run;
    c.make(run);
    const platform_testing::ChildResult result = platform_testing::RunInChild([&] {
      ::alarm(10);
      FlightPlanRecord plan;
      try {
        LoadPlanFile(run.files, plan);
      } catch (const Failure& failure) {
        return std::to_string(failure.errorNumber);
      }
      return plan.flightRules;
    });
    EXPECT_EQ(result.ended, "exit 0") << c.what;
    EXPECT_EQ(result.output, c.expected) << c.what;
  }
}

TEST(PlanFile, SaveReplacesTheFileOnlyWhenComplete) {
  ProgramRun run;
  run.Write("PLAN.DAT", "OLD,,,,,,,\r\n");
  SavePlanFile(run.files, Pilot());
  EXPECT_EQ(run.Read("PLAN.DAT"), PlanFileBytes(Pilot()));

  // A disk that fills after four bytes: the failure is the disk's, the old
  // defaults stay, and no temporary file is left behind.
  run.Write("PLAN.DAT", "OLD,,,,,,,\r\n");
  run.files.SetWriteFunction([](int fd, const void* data, std::size_t size, off_t offset) {
    if (offset >= 4) return ssize_t{0};
    return ::pwrite(fd, data, std::min<std::size_t>(size, 4 - static_cast<std::size_t>(offset)),
                    offset);
  });
  try {
    SavePlanFile(run.files, Pilot());
    ADD_FAILURE() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.errorNumber, err::kDiskFull);
  }
  EXPECT_EQ(run.Read("PLAN.DAT"), "OLD,,,,,,,\r\n");
  for (const auto& entry : std::filesystem::directory_iterator(run.dir.Path()))
    EXPECT_EQ(entry.path().filename(), "PLAN.DAT");
}

struct RouteCase {
  const char* name;
  RouteTables route;
  const char *tas, *departure, *route_, *destination;
};

void PrintTo(const RouteCase& c, std::ostream* out) { *out << c.name; }

class RouteFields : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RouteFields, RefreshedFromTheTables) {
  const RouteCase& c = GetParam();
  FlightPlanRecord plan = FilledRecord();
  plan.route = "TYPED OVER";
  RefreshRouteFields(plan, c.route);
  EXPECT_EQ(plan.trueAirspeed, c.tas);
  EXPECT_EQ(plan.departurePoint, c.departure);
  EXPECT_EQ(plan.route, c.route_);
  EXPECT_EQ(plan.destination, c.destination);
  EXPECT_EQ(plan.pilotName, "JANE DOE");  // nothing else
}

RouteTables Counted(float count) {
  RouteTables r = RouteOf({"ORL", "VRB", "PBI"});
  r.waypointCount = count;
  return r;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RouteFields,
    ::testing::Values(
        // Before any flight log: waypointCount 0, every identifier empty.
        RouteCase{"no flight log yet", RouteTables{}, " 0", "", "", ""},
        RouteCase{"two waypoints", RouteOf({"ORL", "VRB"}), " 120", "ORL", "ORL TO VRB", "VRB"},
        RouteCase{"three waypoints", RouteOf({"ORL", "VRB", "PBI"}, 95.5f), " 95.5", "ORL",
                  "ORL TO VRB TO PBI", "PBI"},
        RouteCase{"one waypoint", Counted(1), " 120", "ORL", "ORL", "ORL"},
        // A count the tables cannot hold stays inside them.
        // A count past ten waypoints stays at ten.
        RouteCase{"count past ten", Counted(40), " 120", "ORL",
                  "ORL TO VRB TO PBI TO  TO  TO  TO  TO  TO  TO ", ""},
        RouteCase{"negative count", Counted(-3), " 120", "ORL", "ORL", ""}));

}  // namespace
}  // namespace qelvor::testing
