#include "qelvor/sections.h"

#include <gtest/gtest.h>

namespace qelvor::testing {
namespace {

TEST(ResumeTable, SectionKeysLeadToTheirSections) {
  EXPECT_EQ(ResumePointFor(SectionKey::QlMenu), Next::MainMenuFull);
  EXPECT_EQ(ResumePointFor(SectionKey::FltLog), Next::FlightLog);
  EXPECT_EQ(ResumePointFor(SectionKey::PrintMenu), Next::PrintMenu);
  EXPECT_EQ(ResumePointFor(SectionKey::DiskMenu), Next::DiskMenu);
  // Between the Flight Log reset and its key there is no section: the menu.
  EXPECT_EQ(ResumePointFor(SectionKey::None), Next::MainMenuFull);
}

}  // namespace
}  // namespace qelvor::testing
