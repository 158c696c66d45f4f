#pragma once
// A set of files in one host folder replaced as one: either every file of
// the set takes its new bytes or none does, whatever the moment a process
// is stopped at, and one writer at a time.
//
// The new files are first written whole, and synced, into a staging folder
// inside the folder (the same file system, so that a rename moves them).
// Then a commit record naming what is to move and what is to go takes its
// name in one rename: before that moment the folder is as it was, after it
// the change is decided, and the renames that follow are finished by
// whoever takes the folder next. Each rename replaces one whole file by
// another, so a reader never sees half of one.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/host_io.h"

namespace qelvor {

/// The lock of one folder: flock(2) on a lock file in it, held while the
/// object lives and let go by the kernel when the process ends, however it
/// ends.
class FolderLock {
 public:
  FolderLock() = default;
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  bool Held() const { return fd_ >= 0; }

  /// Takes the lock of `folder`; while another process holds it, calls
  /// `waiting` once (to say so) and then waits for it, blocked. Throws
  /// std::runtime_error naming the lock file when it cannot be made.
  static FolderLock Take(const std::string& folder, const std::function<void()>& waiting = {});

  /// As Take, but a folder where no lock file can be made (a write-protected
  /// disk) gives a lock not held: the writes that follow fail on their own.
  static FolderLock TakeIfWritable(const std::string& folder);

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

/// For a program's own write in a folder a renewal may change (a waypoint
/// saved, a state file sorted), and at its start: the folder's lock, with
/// a change cut short finished first, so that the program reads and writes
/// the files of one whole set. A folder that cannot be locked or mended is
/// left to the program's own reads and writes, which fail, or not, on
/// their own.
FolderLock LockAndMend(const std::string& hostFolder);

class DosFiles;
/// LockAndMend for the folder of the file at a DOS path; a path that names
/// no host folder takes no lock.
FolderLock LockForOwnWrite(const DosFiles& files, std::string_view dosFilePath);

/// Free bytes for an unprivileged writer in the file system of a folder;
/// nullopt when the host does not tell.
using FreeSpaceFunction = std::function<std::optional<std::uint64_t>(const std::string& folder)>;
FreeSpaceFunction HostFreeSpace();

struct FolderChange {
  struct File {
    std::string name;   // relative to the folder: "FL.FIL", "SHIPPED/FL.FIL"
    std::string bytes;
  };
  std::vector<File> put;          // in the order they take their names
  std::vector<std::string> drop;  // relative names that go, after every put
};

/// Test seams: the writes of the staged files and the commit record, the
/// free space, and a call before each step of the commit (a rename or a
/// removal), where a test may stop the process.
struct FolderChangeSteps {
  FolderChangeSteps() = default;
  // NOLINTNEXTLINE(google-explicit-constructor): a write function alone is the usual seam
  FolderChangeSteps(WriteFunction writeFunction) : write(std::move(writeFunction)) {}
  WriteFunction write = SystemWrite();
  FreeSpaceFunction freeSpace = HostFreeSpace();
  std::function<void()> beforeEachStep;
};

/// Makes `change` in `folder` as one, under its lock (the caller holds it).
/// Refuses before writing anything when the file system tells that the
/// staged files do not fit. Throws std::runtime_error naming the file or
/// the folder and the cause; the folder is then as it was.
void CommitFolderChange(const std::string& folder, const FolderChange& change,
                        const FolderChangeSteps& steps = {});

/// What a change stopped halfway left in `folder`, finished (its commit
/// record was in place) or undone (it was not), under the folder's lock
/// (the caller holds it). True when there was anything to do. Throws
/// std::runtime_error when a step cannot be made.
bool FinishCutShortChange(const std::string& folder);

/// The names the mechanism keeps in a folder, which are no files of the
/// folder's own.
inline constexpr const char* kFolderLockName = ".qelvor-lock";
inline constexpr const char* kStagingName = ".qelvor-staging";

}  // namespace qelvor
