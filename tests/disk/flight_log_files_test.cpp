// Saved flight logs: the name, the line format, reading back (short,
// garbled and overlong files) and the DELETE rule.

#include "disk/flight_log_files.h"

#include <gtest/gtest.h>

#include "disk_run.h"

namespace qelvor::testing {
namespace {

// ORL, VRB, PBI with figures in every saved field.
RouteTables OrlVrbPbi() {
  RouteTables r;
  const char* idents[] = {"", "ORL", "VRB", "PBI"};
  for (int i = 1; i <= 3; ++i) {
    r.waypointIdent[i] = idents[i];
    r.waypointState[i] = "FL";
  }
  r.waypointFreq[1] = "112.2";
  r.waypointFreq[3] = "115.7";
  r.legTrueCourse = {0, 152, 164};
  r.legDistance = {0, 38, 56};
  r.legTime = {0, 19, 28};
  r.legFuel = {0, 2.5f, 3.1f};
  r.legMagCourse = {0, 155, 167};
  r.cumDistance = {0, 38, 94};
  r.cumTime = {0, .38f, 1.06f};
  r.cumFuel = {0, 2.5f, 5.6f};
  r.waypointCount = 3;
  r.logTrueAirspeed = 120;
  r.groundSpeedText = "120";
  return r;
}

TEST(FlightLogFiles, NameIsFirstAndLastCutToEight) {
  RouteTables r = OrlVrbPbi();
  EXPECT_EQ(FlightLogFileName(r), "ORL-PBI");
  r.waypointIdent[1] = "KORL";
  r.waypointIdent[3] = "KVRB";
  EXPECT_EQ(FlightLogFileName(r), "KORL-KVR");
  EXPECT_EQ(FlightLogFileName(RouteTables{}), "-");
}

TEST(FlightLogFiles, LineFormat) {
  const std::string bytes = FlightLogBytes(OrlVrbPbi());
  EXPECT_EQ(bytes,
            " 3 ,ORL,FL,VRB,FL, 152 , 38 , 19 , 2.5 ,112.2,, 155 , 38 , .38 , 2.5 , 120 ,120\r\n"
            " 3 ,VRB,FL,PBI,FL, 164 , 56 , 28 , 3.1 ,,115.7, 167 , 94 , 1.06 , 5.6 , 120 ,120\r\n");
}

TEST(FlightLogFiles, SavedLogReadsBackAndKeepsWhatItDoesNotHold) {
  DiskRun d;
  const RouteTables saved = OrlVrbPbi();
  EXPECT_EQ(SaveFlightLog(d.run.files, saved), "ORL-PBI");
  // A longer route computed before: its fourth leg stays in the tables.
  RouteTables r;
  r.waypointIdent[4] = "XYZ";
  r.legDistance[3] = 77;
  r.waypointLat[1] = 28.5f;
  RetrieveFlightLog(d.run.files, "orl-pbi", r);
  EXPECT_EQ(r.waypointCount, 3.0f);
  EXPECT_EQ(r.waypointIdent, (RouteTexts{"", "ORL", "VRB", "PBI", "XYZ"}));
  EXPECT_EQ(r.waypointFreq, saved.waypointFreq);
  EXPECT_EQ(r.cumTime[2], 1.06f);
  EXPECT_EQ(r.legDistance[3], 77.0f);
  EXPECT_EQ(r.waypointLat[1], 28.5f);
  EXPECT_EQ(r.groundSpeedText, "120");
  // Saving replaces a file of the same name.
  RouteTables shorter = saved;
  shorter.waypointIdent[2] = "PBI";
  shorter.waypointCount = 2;
  d.run.Write("ORL-PBI", "old");
  SaveFlightLog(d.run.files, shorter);
  EXPECT_EQ(d.run.Read("ORL-PBI").substr(0, 20), " 2 ,ORL,FL,PBI,FL, 1");
}

TEST(FlightLogFiles, EmptyRouteSavesAnEmptyFileNamedDash) {
  DiskRun d;
  RouteTables r;
  r.waypointCount = 1;
  EXPECT_EQ(SaveFlightLog(d.run.files, r), "-");
  EXPECT_EQ(d.run.Read("-"), "");
  RetrieveFlightLog(d.run.files, "-", r);
  EXPECT_EQ(r.waypointCount, 1.0f);
}

TEST(FlightLogFiles, ShortAndGarbledLinesReadByTheFieldRules) {
  RouteTables r;
  // Line 1 lacks its last field: it takes the next line for it.
  ReadFlightLog(" 3 ,A,FL,B,FL,xx,10,5,1,,,9,10,.05,1,100\r\n GS 7\r\n", r);
  EXPECT_EQ(r.legTrueCourse[1], 0.0f);  // "xx" reads as 0
  EXPECT_EQ(r.cumTime[1], .05f);
  EXPECT_EQ(r.groundSpeedText, "GS 7");
  EXPECT_EQ(r.waypointCount, 2.0f);
  // A file that ends inside a line is a read past its end.
  RouteTables kept = OrlVrbPbi();
  EXPECT_EQ(FailureNumber([&] { ReadFlightLog(" 3 ,A,FL,B\r\n", kept); }), 62);
  EXPECT_EQ(kept.waypointIdent[1], "ORL");
  EXPECT_EQ(FailureNumber([&] { ReadFlightLog(" 3 ,A,FL,B,FL,9E99", kept); }), 6);
}

TEST(FlightLogFiles, MoreThanNineLinesIsAReadPastTheEnd) {
  const std::string line = " 11 ,A,FL,B,FL, 1 , 1 , 1 , 1 ,,, 1 , 1 , 1 , 1 , 100 ,100\r\n";
  RouteTables r = OrlVrbPbi();
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += line;
  RouteTables full = r;
  ReadFlightLog(nine, full);
  EXPECT_EQ(full.waypointCount, 10.0f);
  EXPECT_EQ(full.waypointIdent[10], "B");
  EXPECT_EQ(FailureNumber([&] { ReadFlightLog(nine + line, r); }), 62);
  EXPECT_EQ(r.waypointIdent[11], "");  // nothing past the route's tables
  EXPECT_EQ(r.waypointCount, 3.0f);
}

TEST(FlightLogFiles, AFileFarLongerThanAnySaveIsRefusedUnread) {
  const std::string line = " 10 ,A,FL,B,FL, 1 , 1 , 1 , 1 ,,, 1 , 1 , 1 , 1 , 100 ,100\r\n";
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += line;
  DiskRun d;
  struct Case {
    const char* what;
    std::string bytes;
    int failure;  // 0: read
  };
  const Case kCases[] = {
      {"nine legs", nine, 0},
      {"nine legs and a long tail after the end mark", nine + "\x1a" + std::string(1 << 20, 'x'), 0},
      {"nine legs and blanks past any save", nine + std::string(kMaxLogBytes, ' '), 62},
      {"one endless text", std::string(50u << 20, 'x'), 62},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    d.run.Write("A-B", c.bytes);
    RouteTables r = OrlVrbPbi();
    EXPECT_EQ(FailureNumber([&] { RetrieveFlightLog(d.run.files, "A-B", r); }), c.failure);
    EXPECT_EQ(r.waypointCount, c.failure ? 3.0f : 10.0f);
  }
}

TEST(FlightLogFiles, IdentifiersThatAreNoFileNameNeverMakeAFile) {
  DiskRun d;
  for (const std::string& bad : {std::string("A/B"), std::string("..\\X"), std::string("A\0B", 3),
                                 std::string("C:X")}) {
    RouteTables r = OrlVrbPbi();
    r.waypointIdent[1] = bad;
    EXPECT_EQ(FailureNumber([&] { SaveFlightLog(d.run.files, r); }), 64) << bad;
  }
  EXPECT_FALSE(d.run.Exists("A"));
  EXPECT_FALSE(std::filesystem::exists(d.run.dir.Path() + "/../X-PBI"));
  const std::string longName(1000, 'N');
  RouteTables r;
  EXPECT_EQ(FailureNumber([&] { RetrieveFlightLog(d.run.files, longName, r); }), 64);
  EXPECT_EQ(FailureNumber([&] { RetrieveFlightLog(d.run.files, "", r); }), 64);
  EXPECT_EQ(FailureNumber([&] { RetrieveFlightLog(d.run.files, "NOPE", r); }), 53);
}

TEST(FlightLogFiles, DeleteRule) {
  struct Case {
    std::string typed;
    std::optional<std::string> target;
  };
  const Case cases[] = {
      {"DELETE ORL-PBI", "ORL-PBI"},     // 14: the last 7
      {"delete ORL-PB", "ORL-PB"},       // 13: the last 6
      {"DELETE KORL-KVR", "KORL-KVR"},   // 15: the last 8
      {"DELETE  ORL-PBI", " ORL-PBI"},   // 15 with two blanks: a leading blank
      {"DELETE AB-C", "DELETE AB-C"},    // 11: the whole text
      {"DELETE KORLX-KVRB", "DELETE KORLX-KVRB"},
      {"Delete ORL-PBI", std::nullopt},  // mixed case: a name to view
      {"ORL-PBI", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DeleteTarget(c.typed), c.target) << c.typed;
}

}  // namespace
}  // namespace qelvor::testing
