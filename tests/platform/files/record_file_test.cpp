#include "platform/files/dos_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/failure.h"
#include "platform/scratch_dir.h"

namespace qelvor {
namespace {

using platform_testing::FailureNumber;

class RecordFileTest : public ::testing::Test {
 protected:
  platform_testing::ScratchDir tmp;
  platform_testing::WorkingDirectoryGuard cwdGuard;
  DosFiles files{{{'C', tmp.Path()}}, tmp.Path()};
};

TEST_F(RecordFileTest, MissingFileIsCreatedEmptyAndReadsNuls) {
  RecordFile help(files, "qelvor.hlp", 40);
  EXPECT_TRUE(tmp.Has("QELVOR.HLP"));
  EXPECT_EQ(help.RecordCount(), 0);
  EXPECT_EQ(help.Read(1), std::string(40, '\0'));
  EXPECT_EQ(help.Read(240), std::string(40, '\0'));
  EXPECT_EQ(tmp.Get("QELVOR.HLP"), "") << "reading never extends the file";
}

TEST_F(RecordFileTest, RecordsAreFixedSlotsCountedFromOne) {
  {
    RecordFile copy(files, "TEMP.FIL", 63);
    copy.Write(3, "ORL  ORLANDO");
    EXPECT_EQ(copy.RecordCount(), 3);
    copy.Write(1, std::string(70, 'A'));  // cut to the record length
    copy.Write(2, std::string(63, 'B'));
    copy.Write(1, "VRB");                 // padded with NUL
    EXPECT_EQ(copy.Read(2), std::string(63, 'B'));
    copy.Close();
  }
  const std::string bytes = tmp.Get("TEMP.FIL");
  ASSERT_EQ(bytes.size(), 3u * 63u);
  EXPECT_EQ(bytes.substr(0, 63), "VRB" + std::string(60, '\0'));
  EXPECT_EQ(bytes.substr(126, 12), "ORL  ORLANDO");

  RecordFile again(files, "temp.fil", 63);
  EXPECT_EQ(again.Read(3), "ORL  ORLANDO" + std::string(51, '\0'));
  EXPECT_EQ(again.Read(4), std::string(63, '\0'));
}

TEST_F(RecordFileTest, ShortLastRecordIsPaddedAndNotCounted) {
  tmp.Put("AC.DAT", std::string(218, 'x') + "NEW");
  RecordFile aircraft(files, "AC.DAT", 218);
  EXPECT_EQ(aircraft.RecordCount(), 1);
  EXPECT_EQ(aircraft.Read(2), "NEW" + std::string(215, '\0'));
}

TEST_F(RecordFileTest, RecordNumbersBelowOneOrTooLargeAreRefused) {
  RecordFile aircraft(files, "AC.DAT", 218);
  for (long n : {0L, -1L, RecordFile::kMaxRecord + 1}) {
    EXPECT_EQ(FailureNumber([&] { aircraft.Read(n); }), err::kBadRecordNumber) << n;
    EXPECT_EQ(FailureNumber([&] { aircraft.Write(n, "X"); }), err::kBadRecordNumber) << n;
  }
  EXPECT_EQ(tmp.Get("AC.DAT"), "");
}

TEST_F(RecordFileTest, FullDiskKeepsTheOtherRecords) {
  tmp.Put("AC.DAT", std::string(218, 'a') + std::string(218, 'b'));
  files.SetWriteFunction([](int fd, const void* data, std::size_t size, off_t offset) -> ssize_t {
    if (size < 10) {
      errno = ENOSPC;
      return -1;
    }
    return ::pwrite(fd, data, size - 9, offset);  // all but the last 9 bytes fit
  });
  RecordFile aircraft(files, "AC.DAT", 218);
  EXPECT_EQ(FailureNumber([&] { aircraft.Write(2, std::string(218, 'N')); }), err::kDiskFull);
  EXPECT_EQ(FailureNumber([&] { aircraft.Write(5, std::string(218, 'N')); }), err::kDiskFull);
  aircraft.Close();
  EXPECT_EQ(tmp.Get("AC.DAT"), std::string(218, 'a') + std::string(218, 'b'));
}

TEST_F(RecordFileTest, ReadOnlyFileIsReadButNotWritten) {
  tmp.Put("QELVOR.HLP", std::string(40, 'h'));
  ::chmod((tmp / "QELVOR.HLP").c_str(), 0444);
  RecordFile help(files, "QELVOR.HLP", 40);
  EXPECT_EQ(help.Read(1), std::string(40, 'h'));
  EXPECT_EQ(FailureNumber([&] { help.Write(1, "x"); }), err::kPermissionDenied);
}

TEST_F(RecordFileTest, OpeningFailsLikeOtherFiles) {
  tmp.MakeDirs("DIR");
  EXPECT_EQ(FailureNumber([&] { RecordFile(files, "NODIR\\AC.DAT", 218); }), err::kPathNotFound);
  EXPECT_EQ(FailureNumber([&] { RecordFile(files, "Q:AC.DAT", 218); }), err::kDiskNotReady);
  EXPECT_EQ(FailureNumber([&] { RecordFile(files, "DIR", 218); }), err::kPathAccess);
  EXPECT_THROW(RecordFile(files, "AC.DAT", 0), std::invalid_argument);
}

}  // namespace
}  // namespace qelvor
