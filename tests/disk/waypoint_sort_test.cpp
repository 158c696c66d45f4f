// The exchange sort's order and the rewrite of a state file.

#include "disk/waypoint_sort.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "disk/state_file.h"
#include "disk_run.h"
#include "route/waypoint_files.h"

namespace qelvor::testing {
namespace {

std::vector<WaypointTexts> Named(const std::vector<std::pair<std::string, std::string>>& rs) {
  std::vector<WaypointTexts> out;
  for (const auto& [ident, name] : rs) out.push_back({ident, name, "1", "2", "3", "4", "5", ""});
  return out;
}

// The eight texts, each in brackets, so that a field split or merged shows.
std::string FieldsText(const WaypointTexts& r) {
  std::string s;
  for (const std::string* field : FieldsInFileOrder(r)) s += "[" + *field + "]";
  return s;
}

std::string Idents(const std::vector<WaypointTexts>& rs) {
  std::string s;
  for (const WaypointTexts& r : rs) s += r.ident + " ";
  return s;
}

TEST(ExchangeSort, Order) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> records;
    std::string order;
  };
  const std::string same25 = std::string(25, 'S');
  const Case cases[] = {
      {"character codes: upper case first, a blank before letters",
       {{"1", "OCALA EXEC"}, {"2", "tampa"}, {"3", "TAMPA"}, {"4", "OCALA"}},
       "4 1 3 2 "},
      {"equal names followed by a smaller one end reversed",
       {{"P", "SAME"}, {"Q", "SAME"}, {"R", "ALPHA"}},
       "R Q P "},
      {"names equal in 25 characters are equal keys",
       {{"P", same25 + "Z"}, {"Q", same25 + "A"}, {"R", "ALPHA"}},
       "R Q P "},
      {"equal names alone keep their order", {{"P", "SAME"}, {"Q", "SAME"}}, "P Q "},
      {"one record", {{"X", "ONLY"}}, "X "},
      {"bytes past 127 after ASCII", {{"H", "\x8e" "BERG"}, {"A", "ZULU"}}, "A H "},
  };
  for (const Case& c : cases) {
    std::vector<WaypointTexts> rs = Named(c.records);
    ExchangeSort(rs);
    EXPECT_EQ(Idents(rs), c.order) << c.what;
  }
}

TEST(WaypointSort, RewriteKeepsEveryTextAndTheLookupStillFinds) {
  DiskRun d;
  const std::string before = d.run.Read("FL.FIL");
  std::string marker = "FL.FIL";
  EXPECT_EQ(SortStateFile(d.run.files, "", "fl", marker), 11u);
  EXPECT_EQ(marker, "");
  EXPECT_EQ(d.run.Read("FL.FIL").size(), before.size());
  std::vector<WaypointTexts> was = ReadStateFile(d.run.files, "FL.FIL");
  // Sorted by name; the same records as before.
  for (std::size_t i = 1; i < was.size(); ++i)
    EXPECT_LE(SortKeyOf(was[i - 1].name), SortKeyOf(was[i].name));
  FieldReader unsorted{std::string(before)};
  while (!unsorted.AtEnd()) {
    const WaypointRecord r = ReadWaypointRecord(unsorted);
    const auto found = LookupWaypoint(d.run.files, "", r.ident, "FL");
    ASSERT_TRUE(found) << r.ident;
    EXPECT_EQ(found->name, r.name);
    EXPECT_EQ(found->lonMin, r.lonMin);
  }
}

TEST(WaypointSort, NoByteOfTheFileIsLost) {
  struct Case {
    const char* what;
    std::string before;
    std::string after;
  };
  const std::string a = "A1,ALPHA,28,1.5,81,2,3,122.8\r\n";
  const std::string b = "B1,BRAVO,27,0,80,0,-4,\r\n";
  const std::string hidden = "\x1a" "C1,CHARLIE,1,2,3,4,5,F\r\nnotes\x1a\r\n\x00tail";
  const Case cases[] = {
      {"what follows a Ctrl-Z in the middle stays behind the records", b + a + hidden,
       a + b + hidden},
      {"a Ctrl-Z right after the last field", b + "A1,ALPHA,28,1.5,81,2,3,122.8\x1a",
       a + b + "\x1a"},
      {"a quoted text holding a comma keeps its quotes",
       b + "S1,\"SMITH, JOHN\",28,1,81,2,3,\"122.8, 123.0\"\r\n",
       b + "S1,\"SMITH, JOHN\",28,1,81,2,3,\"122.8, 123.0\"\r\n"},
      {"leading blanks inside quotes stay quoted (and sort first)",
       b + "L1,\"  LEAD\",28,1,81,2,3,F\r\n", "L1,\"  LEAD\",28,1,81,2,3,F\r\n" + b},
      {"a quote inside a bare text reads back bare", b + "O1,O\"HARE FIELD,1,2,3,4,5,F\r\n",
       b + "O1,O\"HARE FIELD,1,2,3,4,5,F\r\n"},
      {"quotes a text does not need go", "Q1, \"QUEBEC\" ,1,2,3,4,5,F\r\n" + a,
       a + "Q1,QUEBEC,1,2,3,4,5,F\r\n"},
  };
  for (const Case& c : cases) {
    DiskRun d;
    d.run.Write("XX.FIL", c.before);
    std::string marker;
    const std::vector<WaypointTexts> was = ReadStateFile(d.run.files, "XX.FIL");
    EXPECT_EQ(SortStateFile(d.run.files, "", "XX", marker), was.size()) << c.what;
    EXPECT_EQ(d.run.Read("XX.FIL"), c.after) << c.what;
    // Read back, the records are the ones the file held, field for field.
    std::vector<WaypointTexts> sorted = was;
    ExchangeSort(sorted);
    const std::vector<WaypointTexts> now = ReadStateFile(d.run.files, "XX.FIL");
    ASSERT_EQ(now.size(), sorted.size()) << c.what;
    for (std::size_t i = 0; i < now.size(); ++i) {
      EXPECT_EQ(FieldsText(now[i]), FieldsText(sorted[i])) << c.what << ", record " << i;
    }
  }
}

TEST(WaypointSort, FailuresLeaveTheFileAsItWas) {
  DiskRun d;
  std::string marker = "GA.FIL";
  d.run.Write("XX.FIL", "");
  EXPECT_EQ(FailureNumber([&] { SortStateFile(d.run.files, "", "XX", marker); }), 62);
  EXPECT_EQ(FailureNumber([&] { SortStateFile(d.run.files, "", "ZZ", marker); }), 53);
  EXPECT_EQ(FailureNumber([&] { SortStateFile(d.run.files, "", "", marker); }), 64);
  EXPECT_EQ(FailureNumber([&] { SortStateFile(d.run.files, "", std::string(1000, 'S'), marker); }),
            64);
  EXPECT_EQ(marker, "GA.FIL");
  // A full disk while writing: the old file stays whole.
  const std::string before = d.run.Read("FL.FIL");
  d.run.files.SetWriteFunction([](int, const void*, std::size_t, off_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  });
  EXPECT_EQ(FailureNumber([&] { SortStateFile(d.run.files, "", "FL", marker); }), 61);
  EXPECT_EQ(d.run.Read("FL.FIL"), before);
  d.run.files.SetWriteFunction(SystemWrite());
  // A read-only file is write-protected.
  ::chmod((d.run.dir.Path() + "/FL.FIL").c_str(), 0444);
  EXPECT_EQ(FailureNumber([&] { SortStateFile(d.run.files, "", "FL", marker); }), 70);
  EXPECT_EQ(d.run.Read("FL.FIL"), before);
}

}  // namespace
}  // namespace qelvor::testing
