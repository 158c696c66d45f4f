// A state file of the pilot's copy renewed from a new cycle.

#include "renewal/state_file_renewal.h"

#include <gtest/gtest.h>

#include "disk/state_file.h"

namespace qelvor::testing {
namespace {

std::string Idents(const std::string& bytes) {
  std::string s;
  for (const WaypointTexts& r : StateFileRecords(bytes)) s += r.ident + " ";
  return s;
}

const char kOldShipped[] =
    "ORL,ORLANDO EXEC,28,32.7,81,19.9,6,\r\n"
    "VCTY,CROSS CITY VORTAC,29,35.9,83,2.9,3,112.0\r\n"
    "VORL,ORLANDO VORTAC,28,32.6,81,20.1,6,112.2\r\n";
const char kNewShipped[] =
    "ORL,ORLANDO EXEC,28,32.7,81,19.9,7,\r\n"
    "VORL,ORLANDO VORTAC,28,32.6,81,20.1,7,112.2\r\n"
    "X04,ORLANDO APOPKA,28,42.4,81,34.9,7,\r\n";

TEST(DatabaseRenewal, PilotRecordsFollowTheNewCycleAndWinOnTheirIdentifier) {
  const std::vector<WaypointTexts> before = StateFileRecords(kOldShipped);
  // QQ1 is the pilot's own; X04 too, saved before the cycle shipped it.
  const std::string copy = std::string(kOldShipped) +
                           "QQ1,FARM STRIP,28,1,81,2,6,\r\n"
                           "X04,MY APOPKA,28,42,81,35,6,123.0\r\n";
  const RenewedStateFile renewed = RenewStateFile(before, copy, kNewShipped);
  EXPECT_EQ(Idents(renewed.bytes), "ORL VORL QQ1 X04 ");  // VCTY shut down: gone
  ASSERT_EQ(renewed.kept.size(), 2u);
  EXPECT_EQ(renewed.kept[1].name, "MY APOPKA");
  EXPECT_EQ(renewed.shippedRecords, 2u);
  EXPECT_NE(renewed.bytes.find("ORL,ORLANDO EXEC,28,32.7,81,19.9,7,\r\n"), std::string::npos);
}

TEST(DatabaseRenewal, ASortedCopyStaysSortedAndWhatFollowsCtrlZStays) {
  const std::vector<WaypointTexts> before = StateFileRecords(kOldShipped);
  // The copy as the disk menu's sort left it: by name.
  const std::string copy =
      "VCTY,CROSS CITY VORTAC,29,35.9,83,2.9,3,112.0\r\n"
      "QQ1,FARM STRIP,28,1,81,2,6,\r\n"
      "ORL,ORLANDO EXEC,28,32.7,81,19.9,6,\r\n"
      "VORL,ORLANDO VORTAC,28,32.6,81,20.1,6,112.2\r\n\x1anotes";
  const RenewedStateFile renewed = RenewStateFile(before, copy, kNewShipped);
  EXPECT_EQ(Idents(renewed.bytes), "QQ1 X04 ORL VORL ");
  EXPECT_EQ(renewed.bytes.substr(renewed.bytes.size() - 6), "\x1anotes");
}

TEST(DatabaseRenewal, ARenewalRunTwiceGivesTheSameFile) {
  const std::vector<WaypointTexts> before = StateFileRecords(kOldShipped);
  const std::string copy = std::string(kOldShipped) + "QQ1,FARM STRIP,28,1,81,2,6,\r\n";
  const std::string once = RenewStateFile(before, copy, kNewShipped).bytes;
  // Cut short before the record of what was shipped moved on: the second
  // run keeps only the pilot's strip, no second copy of the new records.
  const RenewedStateFile twice = RenewStateFile(before, once, kNewShipped);
  EXPECT_EQ(twice.bytes, once);
  ASSERT_EQ(twice.kept.size(), 1u);
  EXPECT_EQ(twice.kept[0].ident, "QQ1");
}

TEST(DatabaseRenewal, EmptyFilesHaveNoRecords) {
  EXPECT_EQ(RenewStateFile({}, "", kNewShipped).bytes, kNewShipped);
  EXPECT_EQ(RenewStateFile({}, "QQ1,FARM,1,2,3,4,5,\r\n", "").kept.size(), 1u);
}

}  // namespace
}  // namespace qelvor::testing
