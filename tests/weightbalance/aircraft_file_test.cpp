// The slot operations on AC.DAT: slot numbers, reads beyond the end, the
// reset, and files that are short, long, read-only or on a full disk.

#include "weightbalance/aircraft_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/failure.h"
#include "platform/scratch_dir.h"

namespace qelvor {
namespace {

using platform_testing::DiskWithRoom;
using platform_testing::FailureNumber;
using platform_testing::ScratchDir;

struct AircraftDisk {
  ScratchDir dir;
  DosFiles files{std::map<char, std::string>{{'C', dir.Path()}}, dir.Path()};
  std::string Bytes() const { return dir.Get("AC.DAT"); }
};

AircraftRecord Named(const std::string& name, float maxGross = 2300.0f) {
  AircraftRecord r;
  r.aircraftName = name;
  r.description = "test";
  r.maxGrossWeight = maxGross;
  return r;
}

TEST(AircraftFile, SlotNumbersRoundToNearestTiesToEven) {
  const std::pair<float, long> cases[] = {
      {1.0f, 1}, {1.4f, 1}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {40.4f, 40}, {40.5f, 40}, {41.0f, 41},
  };
  for (const auto& [typed, slot] : cases) EXPECT_EQ(SlotNumber(typed), slot) << typed;
  for (float bad : {0.0f, 0.5f, 0.49f, -1.0f, -3.5f, 1e30f}) {
    EXPECT_EQ(FailureNumber([&] { SlotNumber(bad); }), err::kBadRecordNumber) << bad;
  }
}

TEST(AircraftFile, BadSlotNumberTouchesNoFile) {
  AircraftDisk disk;
  EXPECT_EQ(FailureNumber([&] { ReadSlot(disk.files, 0.0f); }), err::kBadRecordNumber);
  EXPECT_EQ(FailureNumber([&] { ClearSlot(disk.files, -2.0f); }), err::kBadRecordNumber);
  EXPECT_EQ(FailureNumber([&] { WriteSlot(disk.files, 0.4f, Named("X")); }),
            err::kBadRecordNumber);
  EXPECT_FALSE(disk.dir.Has("AC.DAT"));
}

TEST(AircraftFile, MissingFileIsCreatedEmptyAndListsBlankSlots) {
  AircraftDisk disk;
  const std::vector<AircraftRecord> slots = ReadSlotList(disk.files);
  ASSERT_EQ(slots.size(), 40u);
  for (const AircraftRecord& slot : slots) {
    EXPECT_EQ(slot.aircraftName, std::string(10, ' '));
    EXPECT_EQ(slot.maxGrossWeight, 0.0f);
  }
  EXPECT_TRUE(disk.dir.Has("AC.DAT"));
  EXPECT_EQ(disk.Bytes(), "");
}

TEST(AircraftFile, WriteAndReadBackOneSlotAmongOthers) {
  AircraftDisk disk;
  WriteSlot(disk.files, 3.0f, Named("CESSNA 172"));
  // Writing beyond the end extends the file; the gap reads as empty slots.
  EXPECT_EQ(disk.Bytes().size(), 3 * kAircraftRecordLength);
  EXPECT_EQ(ReadSlot(disk.files, 3.0f).aircraftName, "CESSNA 172");
  EXPECT_EQ(ReadSlot(disk.files, 2.0f).aircraftName, std::string(10, ' '));
  EXPECT_EQ(ReadSlot(disk.files, 17.0f).aircraftName, std::string(10, ' '));

  WriteSlot(disk.files, 1.0f, Named("PIPER"));
  ClearSlot(disk.files, 3.0f);
  const std::string bytes = disk.Bytes();
  EXPECT_EQ(bytes.substr(0, 5), "PIPER");
  EXPECT_EQ(bytes.substr(2 * kAircraftRecordLength), EmptySlotImage());
  EXPECT_EQ(bytes[kAircraftRecordLength - 1], '\r');
  EXPECT_EQ(bytes.substr(kAircraftRecordLength, kAircraftRecordLength),
            std::string(kAircraftRecordLength, '\0'));  // the gap, never written
}

TEST(AircraftFile, ResetWritesFortySlotsAndNamesTheFirstNew) {
  AircraftDisk disk;
  WriteSlot(disk.files, 7.0f, Named("GONE"));
  ResetAircraftFile(disk.files);
  const std::string bytes = disk.Bytes();
  ASSERT_EQ(bytes.size(), 8720u);
  std::string first = EmptySlotImage();
  first.replace(0, 10, "NEW       ");
  EXPECT_EQ(bytes.substr(0, kAircraftRecordLength), first);
  for (int n = 2; n <= 40; ++n) {
    EXPECT_EQ(bytes.substr(static_cast<std::size_t>(n - 1) * kAircraftRecordLength,
                           kAircraftRecordLength),
              EmptySlotImage())
        << n;
  }
}

// An aircraft file of three named slots and a 42nd one, past what a reset
// writes, so a partial rewrite shows both at the start and at the end.
std::string FleetOnDisk(AircraftDisk& disk) {
  WriteSlot(disk.files, 1.0f, Named("ONE"));
  WriteSlot(disk.files, 2.0f, Named("TWO"));
  WriteSlot(disk.files, 40.0f, Named("FORTY"));
  WriteSlot(disk.files, 42.0f, Named("EXTRA"));
  return disk.Bytes();
}

TEST(AircraftFile, ResetThatFailsLeavesTheOldFileByteForByte) {
  // Room for nothing, for part of the first slot, for most of the file.
  for (std::size_t room : {std::size_t{0}, std::size_t{100}, std::size_t{8000}}) {
    AircraftDisk disk;
    const std::string before = FleetOnDisk(disk);
    disk.files.SetWriteFunction(DiskWithRoom(room));
    EXPECT_EQ(FailureNumber([&] { ResetAircraftFile(disk.files); }), err::kDiskFull) << room;
    EXPECT_TRUE(disk.Bytes() == before) << "room " << room;
  }
}

TEST(AircraftFile, ResetKilledPartWayLeavesTheOldFileByteForByte) {
  AircraftDisk disk;
  const std::string before = FleetOnDisk(disk);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Dies as a kill would take it: after some of the new bytes are written.
    disk.files.SetWriteFunction([](int fd, const void* data, std::size_t size, off_t offset) {
      const ssize_t written = ::pwrite(fd, data, std::min<std::size_t>(size, 300), offset);
      if (written > 0) ::_exit(9);
      return written;
    });
    ResetAircraftFile(disk.files);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 9);
  EXPECT_TRUE(disk.Bytes() == before);
}

TEST(AircraftFile, ResetLeavesSlotsBeyondFortyAndNeverShortens) {
  AircraftDisk disk;
  WriteSlot(disk.files, 42.0f, Named("EXTRA"));
  disk.dir.Put("AC.DAT", disk.Bytes() + "tail");
  ResetAircraftFile(disk.files);
  const std::string bytes = disk.Bytes();
  EXPECT_EQ(bytes.size(), 42 * kAircraftRecordLength + 4);
  EXPECT_EQ(ReadSlot(disk.files, 42.0f).aircraftName, "EXTRA     ");
  EXPECT_EQ(bytes.substr(bytes.size() - 4), "tail");
}

TEST(AircraftFile, ShortFileReadsWhatItHoldsAndIsMendedOnlyWhereWritten) {
  AircraftDisk disk;
  disk.dir.Put("AC.DAT", "PIPER     ARCHER");
  EXPECT_EQ(ReadSlot(disk.files, 1.0f).aircraftName, "PIPER     ");
  EXPECT_EQ(ReadSlot(disk.files, 1.0f).description, "ARCHER         ");
  WriteSlot(disk.files, 2.0f, Named("MOONEY"));
  const std::string bytes = disk.Bytes();
  EXPECT_EQ(bytes.substr(0, 16), "PIPER     ARCHER");
  EXPECT_EQ(bytes.substr(kAircraftRecordLength, 6), "MOONEY");
}

TEST(AircraftFile, ASlotWriteIsOneWriteOfItsBytesAtItsOffset) {
  AircraftDisk disk;
  WriteSlot(disk.files, 1.0f, Named("ONE"));
  std::vector<std::pair<std::size_t, off_t>> writes;
  disk.files.SetWriteFunction([&](int fd, const void* data, std::size_t size, off_t offset) {
    writes.emplace_back(size, offset);
    return ::pwrite(fd, data, size, offset);
  });
  WriteSlot(disk.files, 5.0f, Named("FIVE"));
  ClearSlot(disk.files, 1.0f);
  const std::vector<std::pair<std::size_t, off_t>> expected = {{218, 4 * 218}, {218, 0}};
  EXPECT_EQ(writes, expected);
}

TEST(AircraftFile, FullDiskCostsOnlyTheSlotNotWritten) {
  AircraftDisk disk;
  WriteSlot(disk.files, 1.0f, Named("ONE"));
  WriteSlot(disk.files, 2.0f, Named("TWO"));
  WriteSlot(disk.files, 3.0f, Named("THREE"));
  const std::string before = disk.Bytes();
  disk.files.SetWriteFunction(DiskWithRoom(100));
  EXPECT_EQ(FailureNumber([&] { WriteSlot(disk.files, 2.0f, Named("CHANGED")); }),
            err::kDiskFull);
  EXPECT_EQ(FailureNumber([&] { WriteSlot(disk.files, 9.0f, Named("NEW ONE")); }),
            err::kDiskFull);
  EXPECT_EQ(disk.Bytes(), before);
}

TEST(AircraftFile, ReadOnlyFileReadsButRefusesWrites) {
  AircraftDisk disk;
  WriteSlot(disk.files, 1.0f, Named("LOCKED"));
  const std::string before = disk.Bytes();
  ::chmod((disk.dir / "AC.DAT").c_str(), 0444);
  EXPECT_EQ(ReadSlot(disk.files, 1.0f).aircraftName, "LOCKED    ");
  EXPECT_EQ(FailureNumber([&] { WriteSlot(disk.files, 1.0f, Named("X")); }),
            err::kPermissionDenied);
  EXPECT_EQ(FailureNumber([&] { ResetAircraftFile(disk.files); }), err::kPermissionDenied);
  EXPECT_EQ(disk.Bytes(), before);
}

TEST(AircraftFile, UnopenableFileIsAFailureNotACrash) {
  AircraftDisk disk;
  disk.dir.MakeDirs("AC.DAT");
  EXPECT_NE(FailureNumber([&] { ReadSlotList(disk.files); }), 0);
  EXPECT_NE(FailureNumber([&] { WriteSlot(disk.files, 1.0f, Named("X")); }), 0);
}

}  // namespace
}  // namespace qelvor
