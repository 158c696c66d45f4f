#pragma once

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/files/dos_files.h"
#include "platform/failure.h"

namespace qelvor::platform_testing {

/// A fresh directory per test (mkdtemp), removed with everything in it at
/// the end, write permission given back first where a test took it away.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qelvor-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = std::filesystem::canonical(pattern).string();
  }
  ~ScratchDir() {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, error);
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(std::string_view relative) const {
    return path_ + "/" + std::string(relative);
  }

  void MakeDirs(std::string_view relative) const {
    std::filesystem::create_directories(*this / relative);
  }
  void Put(std::string_view relative, std::string_view bytes) const {
    std::ofstream out(*this / relative, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write test file");
  }
  std::string Get(std::string_view relative) const {
    std::ifstream in(*this / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  /// A host file's bytes, "" when it cannot be read.
  static std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool Has(std::string_view relative) const {
    return std::filesystem::exists(std::filesystem::symlink_status(*this / relative));
  }

 private:
  std::string path_;
};

/// Puts the process's working directory back: DosFiles moves it.
class WorkingDirectoryGuard {
 public:
  WorkingDirectoryGuard() : saved_(std::filesystem::current_path()) {}
  ~WorkingDirectoryGuard() {
    std::error_code error;
    std::filesystem::current_path(saved_, error);
  }
  WorkingDirectoryGuard(const WorkingDirectoryGuard&) = delete;
  WorkingDirectoryGuard& operator=(const WorkingDirectoryGuard&) = delete;

 private:
  std::filesystem::path saved_;
};

/// Sets or unsets an environment variable for one test.
class EnvironmentGuard {
 public:
  EnvironmentGuard(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      had_ = true;
      old_ = old;
    }
    if (value != nullptr) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~EnvironmentGuard() {
    if (had_) ::setenv(name_.c_str(), old_.c_str(), 1);
    else ::unsetenv(name_.c_str());
  }
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

 private:
  std::string name_;
  std::string old_;
  bool had_ = false;
};

/// The error number a call fails with, or 0 when it succeeds.
template <typename Call>
int FailureNumber(Call&& call) {
  try {
    call();
  } catch (const Failure& failure) {
    return failure.errorNumber;
  }
  return 0;
}

/// What a child process said and how it ended.
struct ChildResult {
  std::string output;  ///< what the body returned
  std::string ended;   ///< "exit N" or "signal N"
};

/// Runs `body` in a child process, for what must not reach the test process
/// itself (a resource limit, another user, a mount namespace). The text the
/// body returns comes back through a pipe; a body that throws exits with 99.
inline ChildResult RunInChild(const std::function<std::string()>& body) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::close(fds[0]);
    int code = 0;
    try {
      const std::string text = body();
      if (::write(fds[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) code = 98;
    } catch (...) {
      code = 99;
    }
    ::_exit(code);
  }
  ::close(fds[1]);
  ChildResult result;
  char buffer[256];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    result.output.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.ended = "exit " + std::to_string(WEXITSTATUS(status));
  else if (WIFSIGNALED(status)) result.ended = "signal " + std::to_string(WTERMSIG(status));
  return result;
}

// A disk that takes `room` more bytes and then is full.
inline WriteFunction DiskWithRoom(std::size_t room) {
  return [room](int fd, const void* data, std::size_t size, off_t offset) mutable -> ssize_t {
    if (room == 0) {
      errno = ENOSPC;
      return -1;
    }
    const std::size_t n = std::min(room, size);
    room -= n;
    return ::pwrite(fd, data, n, offset);
  };
}

/// The machine's own character devices a test writes to, as nodes of
/// the test's own: a writer that replaced its target would then replace
/// the node in the test's folder, never the machine's /dev/null.
struct DeviceNumber {
  unsigned major, minor;
};
inline constexpr DeviceNumber kNullDevice{1, 3};
inline constexpr DeviceNumber kZeroDevice{1, 5};
inline constexpr DeviceNumber kFullDevice{1, 7};

/// Makes the node at `path`; "" when made, else why not (only root may
/// make device nodes), for the test to skip with.
inline std::string MakeDeviceNode(const std::string& path, DeviceNumber device) {
  if (::geteuid() != 0) return "device nodes need root to be made (mknod)";
  if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(device.major, device.minor)) != 0)
    return "mknod " + path + ": " + std::strerror(errno);
  return "";
}

/// A Unix socket bound at a path for the life of the object: a name in
/// the file system that is neither file, folder, device nor FIFO.
class BoundSocket {
 public:
  explicit BoundSocket(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd_ < 0 || path.size() >= sizeof address.sun_path)
      throw std::runtime_error("no socket at " + path);
    path.copy(address.sun_path, path.size());
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
      throw std::runtime_error("bind " + path + " failed");
  }
  ~BoundSocket() {
    if (fd_ >= 0) ::close(fd_);
  }
  BoundSocket(const BoundSocket&) = delete;
  BoundSocket& operator=(const BoundSocket&) = delete;

 private:
  int fd_;
};

}  // namespace qelvor::platform_testing
