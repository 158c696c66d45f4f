// Lookup and append of the state files, on files in a temporary drive C:.

#include "route/waypoint_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/files/dos_names.h"
#include "platform/failure.h"
#include "support/program_run.h"

namespace qelvor::testing {
namespace {

using platform_testing::FailureNumber;

constexpr const char* kFlorida =
    "VORL,ORLANDO VORTAC,28,32.56,81,20.10,7,112.2\r\n"
    "ORL,Orlando Executive,28,32.73,81,19.97,7,\r\n"
    "TPA,Tampa International,27,58.53,82,31.99,6,\r\n";

class WaypointFilesTest : public ::testing::Test {
 protected:
  std::optional<WaypointRecord> Find(const std::string& ident, const std::string& state = "FL") {
    return LookupWaypoint(run.files, "", ident, state);
  }
  ProgramRun run;
};

TEST_F(WaypointFilesTest, ReadsTheRecordOfTheWholeIdentifier) {
  run.Write("FL.FIL", kFlorida);
  const std::optional<WaypointRecord> orl = Find("ORL");
  ASSERT_TRUE(orl);  // VORL, first in the file, is not a match
  EXPECT_EQ(orl->ident, "ORL");
  EXPECT_EQ(orl->name, "Orlando Executive");
  EXPECT_FLOAT_EQ(orl->latDeg, 28);
  EXPECT_FLOAT_EQ(orl->latMin, 32.73f);
  EXPECT_FLOAT_EQ(orl->lonDeg, 81);
  EXPECT_FLOAT_EQ(orl->lonMin, 19.97f);
  EXPECT_FLOAT_EQ(orl->variation, 7);
  EXPECT_EQ(orl->frequency, "");
  EXPECT_EQ(Find("VORL")->frequency, "112.2");
  EXPECT_EQ(Find("TPA")->name, "Tampa International");
  for (const char* absent : {"OR", "RL", "orl", "ORLX", "VOR", ""})
    EXPECT_FALSE(Find(absent)) << absent;
}

TEST_F(WaypointFilesTest, FindTakesTheIcaoPrefixOffWhenTheTypedIdentifierIsMissing) {
  // XYZ before KXYZ, so the one typed is seen to win over an earlier one.
  const std::string file =
      "TEB,TETERBORO,40,51.01,74,3.65,12,\r\n"
      "ANC,ANCHORAGE INTL,61,10.74,149,59.55,-14,\r\n"
      "XYZ,XYZ FIELD,40,1,74,1,12,\r\n"
      "KXYZ,KXYZ PRIVATE,40,2,74,2,12,\r\n"
      "1A5,ONE A FIVE,40,3,74,3,12,\r\n"
      "VTEB,TETERBORO VOR-DME,40,50.92,74,3.74,12,108.4\r\n";
  for (const char* state : {"NJ", "AK", "HI", "hi"}) run.Write(ToUpperDos(state) + ".FIL", file);
  struct Case {
    const char* ident;
    const char* state;
    const char* found;  // the identifier of the record found, "" for none
  };
  const Case cases[] = {
      {"KTEB", "NJ", "TEB"},     {"KTEB", "AK", "TEB"},   {"TEB", "NJ", "TEB"},
      {"PANC", "AK", "ANC"},     {"PANC", "ak", "ANC"},   {"PANC", "HI", "ANC"},
      {"PANC", "NJ", ""},        // P is the prefix of Alaska and Hawaii only
      {"KXYZ", "NJ", "KXYZ"},    // found as typed: the typed one wins
      {"KZZZ", "NJ", ""},        // K and an identifier the file lacks
      {"K1A5", "NJ", ""},        // not four letters
      {"KTE", "NJ", ""},         {"KKTEB", "NJ", ""},     {"kteb", "NJ", ""},
      {"KVTEB", "NJ", ""},       {"VTEB", "NJ", "VTEB"},  {"K", "NJ", ""},
  };
  for (const Case& c : cases) {
    const std::optional<WaypointRecord> r = FindWaypoint(run.files, "", c.ident, c.state);
    EXPECT_EQ(r ? r->ident : "", c.found) << c.ident << " in " << c.state;
    if (!r) continue;
    const WaypointRecord same = *LookupWaypoint(run.files, "", c.found, c.state);
    EXPECT_EQ(r->name, same.name) << c.ident;
    EXPECT_EQ(r->latMin, same.latMin) << c.ident;
    EXPECT_EQ(r->frequency, same.frequency) << c.ident;
  }
  // No state, no file: the failures of the lookup.
  EXPECT_EQ(FailureNumber([&] { FindWaypoint(run.files, "", "KTEB", ""); }), err::kFileNotFound);
  EXPECT_EQ(FailureNumber([&] { FindWaypoint(run.files, "", "KTEB", "NY"); }),
            err::kFileNotFound);
}

// Alaska and Hawaii are charted by ICAO identifiers that are not the FAA's
// with a P: the airport facts beside the state files tell them.
TEST_F(WaypointFilesTest, FindTriesTheFactsFilesIcaoIdentifiers) {
  for (const char* name : {"AK.FIL", "HI.FIL", "NJ.FIL", "FACTS.TXT"})
    run.Write(name, ReadHostFile(SourcePath(std::string("tests/fixtures/facts/") + name)));
  struct Case {
    const char* ident;
    const char* state;
    const char* withFacts;  // the record found, "" for none
    const char* without;    // the same with no facts file
  };
  const Case cases[] = {
      {"PAFA", "AK", "FAI", ""},     {"PHOG", "HI", "OGG", ""},
      {"PAJN", "AK", "JNU", ""},     {"KTEB", "NJ", "TEB", "TEB"},
      {"PANC", "AK", "ANC", "ANC"},  // the ICAO id and the prefix rule agree
      {"PFAI", "AK", "", "FAI"},     // FAI has an ICAO id of its own
      {"PHOG", "AK", "", ""},        // another state's ICAO id
      {"KCDW", "NJ", "CDW", "CDW"},  // no facts for it: the prefix rule
      {"KXYZ", "NJ", "KXYZ", "KXYZ"},  // a private field typed as it is
      {"2NJ5", "NJ", "2NJ5", "2NJ5"},  // one without an ICAO id, as typed
      {"FAI", "AK", "FAI", "FAI"},   {"VFAI", "AK", "VFAI", "VFAI"},
      {"PAZZ", "AK", "", ""},
  };
  for (bool facts : {true, false}) {
    if (!facts) std::filesystem::remove(run.dir.Path() + "/FACTS.TXT");
    for (const Case& c : cases) {
      const std::optional<WaypointRecord> r = FindWaypoint(run.files, "", c.ident, c.state);
      EXPECT_EQ(r ? r->ident : "", facts ? c.withFacts : c.without)
          << c.ident << " in " << c.state << (facts ? " with facts" : " without");
    }
  }
  EXPECT_EQ(FindWaypoint(run.files, "", "FAI", "AK")->name, "FAIRBANKS INTL");
  // A damaged facts file only narrows the look-up to the state file's own.
  run.Write("FACTS.TXT", "not a facts file\r\n");
  EXPECT_FALSE(FindWaypoint(run.files, "", "PAFA", "AK"));
  EXPECT_EQ(FindWaypoint(run.files, "", "KTEB", "NJ")->ident, "TEB");
}

TEST_F(WaypointFilesTest, ReadingRules) {
  struct Case {
    const char* what;
    const char* file;
    const char* ident;
    std::optional<WaypointRecord> expected;  // nullopt: not found
  };
  const Case kCases[] = {
      {"a trailing blank is part of the identifier", "ORL ,Blank,1,2,3,4,5,\r\n", "ORL",
       std::nullopt},
      {"the blank-free twin after it is found", "ORL ,Blank,1,2,3,4,5,\r\nORL,Real,1,2,3,4,5,\r\n",
       "ORL", WaypointRecord{"ORL", "Real", 1, 2, 3, 4, 5, ""}},
      {"empty variation reads 0", "X,Name,1,2,3,4,,116.0\r\n", "X",
       WaypointRecord{"X", "Name", 1, 2, 3, 4, 0, "116.0"}},
      {"empty numbers everywhere", "X,,,,,,,\r\n", "X", WaypointRecord{"X", "", 0, 0, 0, 0, 0, ""}},
      {"first of two wins", "ORL,First,1,2,3,4,5,\r\nORL,Second,6,7,8,9,1,\r\n", "ORL",
       WaypointRecord{"ORL", "First", 1, 2, 3, 4, 5, ""}},
      {"a record over four lines",
       "A,One,1,2,3,4,5,\r\nORL,Split\r\n28,32.7\r\n81,19.9\r\n7,116.0\r\n", "ORL",
       WaypointRecord{"ORL", "Split", 28, 32.7f, 81, 19.9f, 7, "116.0"}},
      {"quotes hold a comma", "\"ORL\",\"Orlando, FL\"  ,28,32.7,81,19.9,7,\"112.2\"\r\n", "ORL",
       WaypointRecord{"ORL", "Orlando, FL", 28, 32.7f, 81, 19.9f, 7, "112.2"}},
      {"leading blanks skipped, trailing kept in texts",
       "  ORL,  Orlando  ,  28 , 32.7 ,81,19.9, -3 ,x \r\n", "ORL",
       WaypointRecord{"ORL", "Orlando  ", 28, 32.7f, 81, 19.9f, -3, "x "}},
      {"south and east carry the sign on both parts", "PPG,Pago Pago,-14,-19.86,170,42.6,-12,\r\n",
       "PPG", WaypointRecord{"PPG", "Pago Pago", -14, -19.86f, 170, 42.6f, -12, ""}},
      {"Ctrl-Z ends the file", "A,One,1,2,3,4,5,\r\n\x1aORL,Hidden,1,2,3,4,5,\r\n", "ORL",
       std::nullopt},
      {"no line end at the very end", "ORL,Last,1,2,3,4,5,110.4", "ORL",
       WaypointRecord{"ORL", "Last", 1, 2, 3, 4, 5, "110.4"}},
      {"blank lines between records", "A,One,1,2,3,4,5,x\r\n\r\n\r\nORL,After,1,2,3,4,5,y\r\n",
       "ORL", WaypointRecord{"ORL", "After", 1, 2, 3, 4, 5, "y"}},
      {"empty file", "", "ORL", std::nullopt},
      {"records passed over keep the reading rules",
       "\"A\",\"One, two\",1 2,3,4,5,6\r\nORL,After,1,2,3,4,5,y\r\n", "ORL",
       WaypointRecord{"ORL", "After", 1, 2, 3, 4, 5, "y"}},
      {"numbers have no exponent", "X,Exp,2E1,1.5D1,-8e0,3.,2e+1,\r\n", "X",
       WaypointRecord{"X", "Exp", 2, 1.5f, -8, 3, 2, ""}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    run.Write("FL.FIL", c.file);
    const std::optional<WaypointRecord> got = Find(c.ident);
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got) continue;
    EXPECT_EQ(got->ident, c.expected->ident);
    EXPECT_EQ(got->name, c.expected->name);
    EXPECT_FLOAT_EQ(got->latDeg, c.expected->latDeg);
    EXPECT_FLOAT_EQ(got->latMin, c.expected->latMin);
    EXPECT_FLOAT_EQ(got->lonDeg, c.expected->lonDeg);
    EXPECT_FLOAT_EQ(got->lonMin, c.expected->lonMin);
    EXPECT_FLOAT_EQ(got->variation, c.expected->variation);
    EXPECT_EQ(got->frequency, c.expected->frequency);
  }
}

TEST_F(WaypointFilesTest, FileNamesIgnoreCaseAndFollowTheDataPath) {
  run.Write("fl.fil", kFlorida);
  EXPECT_TRUE(Find("ORL", "FL"));
  EXPECT_TRUE(Find("ORL", "fl"));
  std::filesystem::create_directory(run.dir.Path() + "/wpt");
  WriteHostFile(run.dir.Path() + "/wpt/GA.FIL", "ATL,Atlanta,33,38,84,26,4,\r\n");
  EXPECT_EQ(LookupWaypoint(run.files, "C:\\WPT\\", "ATL", "ga")->name, "Atlanta");
  EXPECT_EQ(WaypointFileName("C:\\WPT\\", "ga"), "C:\\WPT\\ga.FIL");
}

TEST_F(WaypointFilesTest, FilesThatCannotBeReadFailForTheHandler) {
  run.Write("FL.FIL", kFlorida);
  EXPECT_EQ(FailureNumber([&] { Find("ORL", "TX"); }), err::kFileNotFound);
  // No state names no file at all: the pilot is told it was not found.
  EXPECT_EQ(FailureNumber([&] { Find("ORL", ""); }), err::kFileNotFound);
  // A file cut inside its last record: reading on past the end.
  run.Write("FL.FIL", "ORL,Orlando,28,32.7\r\n");
  EXPECT_EQ(FailureNumber([&] { Find("TPA"); }), err::kInputPastEnd);
}

const WaypointTexts kNew{"X04", "Orlando Apopka", "28", "42.4", "81", "34.9", "-3", "122.8"};
constexpr const char* kNewLine = "X04,Orlando Apopka,28,42.4,81,34.9,-3,122.8\r\n";

TEST_F(WaypointFilesTest, AppendWritesTheTextsAsTypedAndReadsBack) {
  struct Case {
    const char* what;
    std::optional<std::string> old;  // nullopt: no file yet
    std::string expected;
  };
  const Case kCases[] = {
      {"after the records", std::string(kFlorida), std::string(kFlorida) + kNewLine},
      {"before a trailing Ctrl-Z", std::string(kFlorida) + "\x1a", std::string(kFlorida) + kNewLine + "\x1a"},
      {"after a last line without its end", "A,One,1,2,3,4,5,x",
       std::string("A,One,1,2,3,4,5,x\r\n") + kNewLine},
      {"into a new file", std::nullopt, kNewLine},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(run.dir.Path() + "/FL.FIL");
    if (c.old) run.Write("FL.FIL", *c.old);
    std::string listingCopyOf = "FL";
    AppendWaypoint(run.files, "", "fl", kNew, listingCopyOf);
    EXPECT_EQ(run.Read("FL.FIL"), c.expected);
    EXPECT_EQ(listingCopyOf, "");
    const std::optional<WaypointRecord> back = Find("X04");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "Orlando Apopka");
    EXPECT_FLOAT_EQ(back->latMin, 42.4f);
    EXPECT_FLOAT_EQ(back->variation, -3);
    EXPECT_EQ(back->frequency, "122.8");
  }
}

TEST_F(WaypointFilesTest, AppendedEmptyTextsKeepTheRecordInPlace) {
  run.Write("FL.FIL", kFlorida);
  std::string listingCopyOf;
  AppendWaypoint(run.files, "", "FL", WaypointTexts{"NEW", "", "28", "", "", "", "", ""},
                 listingCopyOf);
  AppendWaypoint(run.files, "", "FL", kNew, listingCopyOf);
  EXPECT_EQ(run.Read("FL.FIL"), std::string(kFlorida) + "NEW,,28,,,,,\r\n" + kNewLine);
  const std::optional<WaypointRecord> empty = Find("NEW");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->name, "");
  EXPECT_FLOAT_EQ(empty->latDeg, 28);
  EXPECT_EQ(empty->frequency, "");
  EXPECT_EQ(Find("X04")->name, "Orlando Apopka");  // the record after it reads aligned
}

// An identifier field left empty by hand is found by an empty identifier:
// the look-up matches the field exactly.
TEST_F(WaypointFilesTest, AnEmptyIdentifierFindsTheRecordWithAnEmptyField) {
  run.Write("FL.FIL", std::string(kFlorida) + ",NO NAME,28,0,81,0,6,\r\n");
  const std::optional<WaypointRecord> blank = Find("");
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->name, "NO NAME");
}

// A number field is read up to a blank: "28 30" written whole would read as
// two fields and shift every record after it.
TEST_F(WaypointFilesTest, NumberTextsWithABlankAreWrittenAsTheyReadBack) {
  run.Write("FL.FIL", kFlorida);
  std::string listingCopyOf;
  AppendWaypoint(run.files, "", "FL",
                 WaypointTexts{"GAP", "Two Words", "28 30", "1 5", "81", "2", "3 W", "118 .3"},
                 listingCopyOf);
  AppendWaypoint(run.files, "", "FL", kNew, listingCopyOf);
  EXPECT_EQ(run.Read("FL.FIL"),
            std::string(kFlorida) + "GAP,Two Words,28,1,81,2,3,118 .3\r\n" + kNewLine);
  EXPECT_FLOAT_EQ(Find("GAP")->latDeg, 28);
  EXPECT_EQ(Find("X04")->name, "Orlando Apopka");
}

TEST_F(WaypointFilesTest, FailedAppendLeavesTheFileAsItWas) {
  const std::string old = std::string(kFlorida) + "\x1a";
  // Read-only: the DOS layer takes a file without write bits for a
  // read-only one, also when the tests run as root.
  run.Write("FL.FIL", old);
  ASSERT_EQ(::chmod((run.dir.Path() + "/FL.FIL").c_str(), 0444), 0);
  std::string listingCopyOf = "FL";
  EXPECT_EQ(FailureNumber([&] { AppendWaypoint(run.files, "", "FL", kNew, listingCopyOf); }),
            err::kPermissionDenied);
  EXPECT_EQ(run.Read("FL.FIL"), old);
  EXPECT_EQ(listingCopyOf, "");
  ::chmod((run.dir.Path() + "/FL.FIL").c_str(), 0644);

  // Full disk: the write stops after a few bytes, whatever the room left.
  for (std::size_t room : {0u, 5u, 30u}) {
    SCOPED_TRACE(room);
    run.files.SetWriteFunction(platform_testing::DiskWithRoom(room));
    EXPECT_EQ(FailureNumber([&] { AppendWaypoint(run.files, "", "FL", kNew, listingCopyOf); }),
              err::kDiskFull);
    EXPECT_EQ(run.Read("FL.FIL"), old);
    EXPECT_TRUE(Find("TPA"));
    EXPECT_FALSE(Find("X04"));
  }
}

}  // namespace
}  // namespace qelvor::testing
