// The shipped help file: the viewer reads 40-byte records by number and
// writes them straight into the menu window, so a short file, a stray
// separator or a control byte would show up on the screen.

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr std::size_t kRecordWidth = 40;
constexpr std::size_t kRecordCount = 240;

std::string ReadHelpFile() {
  std::ifstream in(QELVOR_SOURCE_DIR "/data/QELVOR.HLP", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Record n (1-240) of the help file, 40 bytes.
std::string Record(const std::string& file, std::size_t n) {
  return file.substr((n - 1) * kRecordWidth, kRecordWidth);
}

TEST(HelpFile, HoldsTwoHundredFortyRecordsOfPrintableTextInsideTheFrame) {
  const std::string file = ReadHelpFile();
  ASSERT_EQ(file.size(), kRecordWidth * kRecordCount);
  for (std::size_t i = 0; i < file.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(file[i]);
    // The last byte of a record falls on the window's right frame and
    // carries its edge (the single vertical line of the default style).
    if (i % kRecordWidth == kRecordWidth - 1) {
      ASSERT_EQ(c, 0xB3) << "record " << i / kRecordWidth + 1;
      continue;
    }
    ASSERT_TRUE(c >= 0x20 && c <= 0x7E)
        << "byte " << static_cast<int>(c) << " in record " << i / kRecordWidth + 1
        << ", column " << i % kRecordWidth + 1;
  }
}

TEST(HelpFile, EveryMenuRangeStartsWithText) {
  const std::string file = ReadHelpFile();
  ASSERT_EQ(file.size(), kRecordWidth * kRecordCount);
  // First records of the main, disk, print, weather and weight-and-balance
  // pages: the first line a user sees when opening each menu's help.
  for (std::size_t first : {1, 121, 191, 201, 211}) {
    EXPECT_NE(Record(file, first), std::string(kRecordWidth, ' '))
        << "record " << first;
  }
}

// The weight and balance counts oil at a fixed 8 lb a quart, four times
// real oil: the data-entry help says both, so the pilot knows the figure.
TEST(HelpFile, TheDataEntryHelpSaysHowOilIsWeighed) {
  const std::string file = ReadHelpFile();
  ASSERT_EQ(file.size(), kRecordWidth * kRecordCount);
  std::string page;
  for (std::size_t n = 221; n <= 230; ++n) page += Record(file, n).substr(0, kRecordWidth - 1) + " ";
  // Words run on from one record to the next: compare with single blanks.
  std::string spaced = page;
  for (std::size_t at; (at = spaced.find("  ")) != std::string::npos;) spaced.erase(at, 1);
  for (const char* said : {"8 LB A QUART", "real oil is about 1.9 lb", "8 qt weigh 64 lb"}) {
    EXPECT_NE(spaced.find(said), std::string::npos) << said << " in: " << spaced;
  }
}

}  // namespace
