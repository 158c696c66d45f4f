#include "platform/files/folder_transaction.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <system_error>

#include "platform/failure.h"
#include "platform/files/dos_files.h"
#include "platform/files/host_files.h"

namespace qelvor {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCommitRecord = "COMMIT";
constexpr std::uint64_t kBlock = 4096;

[[noreturn]] void Fail(const std::string& what, int error) {
  throw std::runtime_error(what + ": " + std::strerror(error));
}

std::string ParentOf(const std::string& relative) {
  const std::size_t slash = relative.rfind('/');
  return slash == std::string::npos ? "" : relative.substr(0, slash);
}

void MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) Fail(path, errno);
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) Fail(path, errno);
  if (!S_ISDIR(st.st_mode)) Fail(path, ENOTDIR);
}

void SyncFolder(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (::fsync(fd) != 0) {
    // The renames are as safe as the host makes them.
  }
  ::close(fd);
}

// A staging folder that is no real folder (a link someone put there) is
// never written through: it goes, as a name.
void RemoveStaging(const std::string& staging) {
  struct stat st {};
  if (::lstat(staging.c_str(), &st) != 0) {
    if (errno == ENOENT) return;
    Fail(staging, errno);
  }
  std::error_code error;
  fs::remove_all(staging, error);
  if (error) throw std::runtime_error(staging + ": " + error.message());
}

std::string RecordOf(const FolderChange& change) {
  std::string record;
  for (const FolderChange::File& f : change.put) record += "put\t" + f.name + "\n";
  for (const std::string& name : change.drop) record += "drop\t" + name + "\n";
  return record + "end\n";
}

// The commit record's steps; empty when it is not whole (cut short before
// its rename, which the replacing writer never lets happen, or damaged).
FolderChange StepsOf(const std::string& record) {
  FolderChange change;
  bool whole = false;
  for (std::size_t at = 0; at < record.size();) {
    std::size_t end = record.find('\n', at);
    if (end == std::string::npos) return {};
    const std::string line = record.substr(at, end - at);
    at = end + 1;
    if (line == "end") {
      whole = at == record.size();
      break;
    }
    const std::size_t tab = line.find('\t');
    const std::string name = tab == std::string::npos ? "" : line.substr(tab + 1);
    // Only names below the folder: a record is never a way out of it.
    if (name.empty() || name.starts_with('/') || name.find("..") != std::string::npos) return {};
    if (line.starts_with("put\t")) {
      change.put.push_back({name, ""});
    } else if (line.starts_with("drop\t")) {
      change.drop.push_back(name);
    } else {
      return {};
    }
  }
  return whole ? change : FolderChange{};
}

// The decided change carried out; each step may have been made already.
void RollForward(const std::string& folder, const std::string& staging, const FolderChange& change,
                 const std::function<void()>& beforeEachStep) {
  std::set<std::string> touched{folder};
  for (const FolderChange::File& f : change.put) {
    if (beforeEachStep) beforeEachStep();
    const std::string from = staging + "/" + f.name;
    const std::string to = folder + "/" + f.name;
    if (const std::string parent = ParentOf(f.name); !parent.empty()) {
      MakeFolder(folder + "/" + parent);
      touched.insert(folder + "/" + parent);
    }
    if (::rename(from.c_str(), to.c_str()) != 0 && errno != ENOENT) Fail(to, errno);
  }
  for (const std::string& name : change.drop) {
    if (beforeEachStep) beforeEachStep();
    const std::string path = folder + "/" + name;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail(path, errno);
    touched.insert(folder + "/" + ParentOf(name));
  }
  for (const std::string& path : touched) SyncFolder(path);
  const std::string record = staging + "/" + kCommitRecord;
  if (::unlink(record.c_str()) != 0 && errno != ENOENT) Fail(record, errno);
  SyncFolder(staging);
  RemoveStaging(staging);
}

}  // namespace

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

FolderLock FolderLock::Take(const std::string& folder, const std::function<void()>& waiting) {
  const std::string path = folder + "/" + kFolderLockName;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) Fail(path, errno);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) {
      const int error = errno;
      ::close(fd);
      Fail(path, error);
    }
    if (waiting) waiting();
    while (::flock(fd, LOCK_EX) != 0) {
      if (errno != EINTR) {
        const int error = errno;
        ::close(fd);
        Fail(path, error);
      }
    }
  }
  return FolderLock(fd);
}

FolderLock FolderLock::TakeIfWritable(const std::string& folder) {
  const std::string path = folder + "/" + kFolderLockName;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return FolderLock();
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      ::close(fd);
      return FolderLock();
    }
  }
  return FolderLock(fd);
}

FolderLock LockAndMend(const std::string& hostFolder) {
  FolderLock lock = FolderLock::TakeIfWritable(hostFolder);
  if (lock.Held()) {
    try {
      FinishCutShortChange(hostFolder);
    } catch (const std::exception&) {
      // The program goes on with what is there; the next renewal mends it.
    }
  }
  return lock;
}

FolderLock LockForOwnWrite(const DosFiles& files, std::string_view dosFilePath) {
  std::string path;
  try {
    path = files.HostPath(dosFilePath);
  } catch (const Failure&) {
    return FolderLock();  // the write itself says what is wrong with the name
  }
  const std::size_t slash = path.rfind('/');
  return LockAndMend(slash == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1)));
}

FreeSpaceFunction HostFreeSpace() {
  return [](const std::string& folder) -> std::optional<std::uint64_t> {
    struct statvfs fs {};
    if (::statvfs(folder.c_str(), &fs) != 0 || fs.f_blocks == 0) return std::nullopt;
    return static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
  };
}

void CommitFolderChange(const std::string& folder, const FolderChange& change,
                        const FolderChangeSteps& steps) {
  const std::string staging = folder + "/" + kStagingName;
  std::uint64_t needed = kBlock;
  for (const FolderChange::File& f : change.put) needed += (f.bytes.size() / kBlock + 2) * kBlock;
  if (steps.freeSpace) {
    if (const auto free = steps.freeSpace(folder); free && *free < needed) {
      throw std::runtime_error(folder + ": not enough free space (" +
                               std::to_string((needed + 1023) / 1024) + " KiB needed, " +
                               std::to_string(*free / 1024) + " KiB free)");
    }
  }
  RemoveStaging(staging);
  MakeFolder(staging);
  try {
    for (const FolderChange::File& f : change.put) {
      if (const std::string parent = ParentOf(f.name); !parent.empty()) {
        MakeFolder(staging + "/" + parent);
      }
      const std::string path = staging + "/" + f.name;
      if (const int error = ReplaceHostFile(path, f.bytes, steps.write); error != 0) {
        Fail(folder + "/" + f.name, error);
      }
    }
    // The moment the change is decided.
    const std::string record = staging + "/" + kCommitRecord;
    if (const int error = ReplaceHostFile(record, RecordOf(change), steps.write); error != 0) {
      Fail(folder + "/" + kStagingName + "/" + kCommitRecord, error);
    }
  } catch (...) {
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    throw;
  }
  RollForward(folder, staging, change, steps.beforeEachStep);
}

bool FinishCutShortChange(const std::string& folder) {
  const std::string staging = folder + "/" + kStagingName;
  struct stat st {};
  if (::lstat(staging.c_str(), &st) != 0) {
    if (errno == ENOENT) return false;
    Fail(staging, errno);
  }
  std::string record;
  if (S_ISDIR(st.st_mode)) {
    const std::string path = staging + "/" + kCommitRecord;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      struct stat rs {};
      const bool regular = ::fstat(fd, &rs) == 0 && S_ISREG(rs.st_mode);
      const int error = regular ? ReadWhole(fd, record) : 0;
      ::close(fd);
      if (error != 0) Fail(path, error);
    } else if (errno != ENOENT) {
      Fail(path, errno);
    }
  }
  const FolderChange change = StepsOf(record);
  if (change.put.empty() && change.drop.empty()) {
    RemoveStaging(staging);  // undecided: the folder is as it was before it
  } else {
    RollForward(folder, staging, change, {});
  }
  return true;
}

}  // namespace qelvor
