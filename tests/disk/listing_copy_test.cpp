// The listing copy's records, the screen line made of them, the paging
// counters and when the copy is made again.

#include "disk/listing_copy.h"

#include <gtest/gtest.h>

#include "disk/state_file.h"
#include "disk_run.h"

namespace qelvor::testing {
namespace {

TEST(ListingCopy, RecordLayout) {
  const WaypointTexts t{"VORL",  "ORLANDO VORTAC", "28", "32.56",
                        "-81",   "-20.10",         "3",  "112.2"};
  const std::string bytes = ListingRecordBytes(t);
  ASSERT_EQ(bytes.size(), 63u);
  EXPECT_EQ(bytes.substr(0, 58),
            "VORL ORLANDO VORTAC           28  32.5-81 -20.3   112.2   ");
  EXPECT_EQ(bytes[58], '\r');
  EXPECT_EQ(bytes.substr(59), "    ");
  const WaypointTexts stored = ParseListingRecord(bytes);
  EXPECT_EQ(stored.ident, "VORL ");
  EXPECT_EQ(stored.latMin, "32.5");
  EXPECT_EQ(stored.lonMin, "-20.");
  EXPECT_EQ(stored.frequency, "112.2   ");
}

TEST(ListingCopy, LongFieldsAreCutToTheirWidths) {
  const WaypointTexts t{"ABCDEFG", std::string(30, 'N'), "12345", "1", "2", "3", "45678",
                        "123.4567890"};
  const WaypointTexts stored = ParseListingRecord(ListingRecordBytes(t));
  EXPECT_EQ(stored.ident, "ABCDE");
  EXPECT_EQ(stored.name, std::string(25, 'N'));
  EXPECT_EQ(stored.latDeg, "1234");
  EXPECT_EQ(stored.variation, "4567");
  EXPECT_EQ(stored.frequency, "123.4567");
}

TEST(ListingCopy, ScreenLineOfAStoredRecord) {
  const WaypointTexts stored = ParseListingRecord(ListingRecordBytes(
      {"ORL", "ORLANDO EXECUTIVE", "28", "32.7", "81", "19.9", "3", ""}));
  const std::string line = ListingScreenLine(stored);
  EXPECT_EQ(line, "     ORL  --  ORLANDO EXECUTIVE          28   32.7   81   19.9   3" +
                      std::string(13, ' '));
  EXPECT_EQ(line.size(), 79u);
}

// Lines of a page: record numbers, 0 for the end line.
std::vector<long> Page(ListingPager& p) {
  std::vector<long> lines = NextPage(p);
  for (long& n : lines)
    if (n == kEndLine) n = 0;
  return lines;
}

std::vector<long> Range(long first, long last, bool endLine = false) {
  std::vector<long> r;
  for (long n = first; n <= last; ++n) r.push_back(n);
  if (endLine) r.push_back(0);
  return r;
}

TEST(ListingPager, FiveRecords) {
  ListingPager p{0, 0, 5};
  EXPECT_EQ(Page(p), Range(1, 5, true));
  PageForward(p);
  EXPECT_EQ(Page(p), Range(1, 0));  // the heading alone
  EXPECT_EQ(p.pageEnd, 6.0f);
  PageBack(p);
  EXPECT_EQ(Page(p), Range(1, 5, true));
}

TEST(ListingPager, TwentyRecords) {
  ListingPager p{0, 0, 20};
  EXPECT_EQ(Page(p), Range(1, 20));
  PageForward(p);
  EXPECT_EQ(Page(p), Range(1, 0, true));  // the end line alone
}

TEST(ListingPager, FortyFiveRecordsAndPageUpFromTheEnd) {
  ListingPager p{0, 0, 45};
  EXPECT_EQ(Page(p), Range(1, 20));
  PageForward(p);
  EXPECT_EQ(Page(p), Range(21, 40));
  PageForward(p);
  EXPECT_EQ(Page(p), Range(41, 45, true));
  EXPECT_EQ(p.pageEnd, 46.0f);
  PageBack(p);
  EXPECT_EQ(Page(p), Range(7, 26));
  PageBack(p);
  PageBack(p);
  EXPECT_EQ(Page(p), Range(1, 20));  // never before the first page
}

TEST(ListingCopy, MadeOnlyWhenTheMarkerNamesAnotherFile) {
  DiskRun d;
  std::string marker;
  DosFiles& files = d.run.files;
  // FL, FL, GA, FL: three copies.
  EXPECT_TRUE(MakeListingCopy(files, "", "FL.FIL", marker));
  marker = "FL.FIL";
  EXPECT_FALSE(MakeListingCopy(files, "", "FL.FIL", marker));
  EXPECT_TRUE(MakeListingCopy(files, "", "GA.FIL", marker));
  marker = "GA.FIL";
  EXPECT_EQ(d.run.Read("TEMP.FIL").size(), 2u * 63u);
  EXPECT_TRUE(MakeListingCopy(files, "", "FL.FIL", marker));
  EXPECT_EQ(d.run.Read("TEMP.FIL").size(), 11u * 63u);
  EXPECT_EQ(d.run.Read("TEMP.FIL").substr(0, 5), "VORL ");
}

TEST(ListingCopy, FailedCopyKeepsTheOldCopyAndItsMarker) {
  DiskRun d;
  std::string marker;
  DosFiles& files = d.run.files;
  MakeListingCopy(files, "", "GA.FIL", marker);
  marker = "GA.FIL";
  const std::string copy = d.run.Read("TEMP.FIL");
  d.run.Write("XX.FIL", "");
  EXPECT_EQ(FailureNumber([&] { MakeListingCopy(files, "", "XX.FIL", marker); }), 62);
  EXPECT_EQ(FailureNumber([&] { MakeListingCopy(files, "", "ZZ.FIL", marker); }), 53);
  EXPECT_EQ(marker, "GA.FIL");
  EXPECT_EQ(d.run.Read("TEMP.FIL"), copy);
}

TEST(StateFile, TextsAsReadWrittenBackUnchanged) {
  // A record spread over two lines reads as one; numbers keep their texts.
  FieldReader in(std::string("X1,  SOME NAME ,28,032.50,-81\r\n-0.10,3,122.8\r\n"));
  const WaypointTexts t = ReadWaypointTexts(in);
  EXPECT_EQ(t.name, "SOME NAME ");
  EXPECT_EQ(t.latMin, "032.50");
  EXPECT_EQ(t.lonDeg, "-81");
  EXPECT_EQ(t.frequency, "122.8");
  EXPECT_EQ(StateFileBytes({t}), "X1,SOME NAME ,28,032.50,-81,-0.10,3,122.8\r\n");
}

}  // namespace
}  // namespace qelvor::testing
