#include "platform/processes/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/descriptor_wait.h"
#include "platform/files/dos_files.h"
#include "platform/failure.h"
#include "platform/monotonic_clock.h"

extern char** environ;

namespace qelvor {
namespace {

int WriteErrorNumber(int errnoValue) {
  if (errnoValue == ETIMEDOUT) return err::kPrinterTimeout;
  const bool noRoom = errnoValue == ENOSPC || errnoValue == EDQUOT || errnoValue == EFBIG;
  return noRoom ? err::kOutOfPaper : err::kPrinterFault;
}

// This program's environment without any QELVOR_REPORT, and the job's name
// in its place when it has one: a name left over from whoever started this
// program would misname the job.
std::vector<std::string> JobEnvironment(std::string_view report) {
  const std::string prefix = std::string(PrinterPort::kReportVariable) + "=";
  std::vector<std::string> entries;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    if (std::string_view(*entry).starts_with(prefix)) continue;
    entries.emplace_back(*entry);
  }
  if (!report.empty()) entries.push_back(prefix + std::string(report));
  return entries;
}

// Starts /bin/sh -c command with its standard input on a new pipe, its
// output thrown away and the job's environment. Returns the pipe's write
// end, or -1.
int SpawnCommand(const std::string& command, std::string_view report, pid_t& child) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  ::posix_spawnattr_init(&attributes);
  // The command gets the ordinary signal set, whatever this program holds.
  sigset_t none;
  sigset_t defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGXFSZ);
  ::posix_spawnattr_setsigmask(&attributes, &none);
  ::posix_spawnattr_setsigdefault(&attributes, &defaults);
  // A group of its own, so that a command past its time can be ended with
  // everything it started.
  ::posix_spawnattr_setpgroup(&attributes, 0);
  ::posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  std::string shell = "sh";
  std::string option = "-c";
  std::string text = command;
  char* argv[] = {shell.data(), option.data(), text.data(), nullptr};
  std::vector<std::string> entries = JobEnvironment(report);
  std::vector<char*> envp;
  for (std::string& entry : entries) envp.push_back(entry.data());
  envp.push_back(nullptr);
  const int result = ::posix_spawn(&child, "/bin/sh", &actions, &attributes, argv, envp.data());
  ::posix_spawn_file_actions_destroy(&actions);
  ::posix_spawnattr_destroy(&attributes);
  ::close(fds[0]);
  if (result != 0) {
    ::close(fds[1]);
    return -1;
  }
  // A command slow to read is waited for, for no longer than the time-out.
  ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  return fds[1];
}

// SIGPIPE held for as long as the object lives, and a SIGPIPE the writes
// caused taken back before it goes.
class SigpipeHeld {
 public:
  SigpipeHeld() {
    sigemptyset(&pipeSignal_);
    sigaddset(&pipeSignal_, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipeSignal_, &previous_);
    sigset_t pending;
    sigpending(&pending);
    pendingBefore_ = sigismember(&pending, SIGPIPE) == 1;
  }
  ~SigpipeHeld() {
    if (broken && !pendingBefore_) {
      const timespec now{0, 0};
      while (sigtimedwait(&pipeSignal_, nullptr, &now) < 0 && errno == EINTR) {
      }
    }
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  SigpipeHeld(const SigpipeHeld&) = delete;
  SigpipeHeld& operator=(const SigpipeHeld&) = delete;

  bool broken = false;  // a write met EPIPE

 private:
  sigset_t pipeSignal_;
  sigset_t previous_;
  bool pendingBefore_ = false;
};

// The command's process as a descriptor that becomes readable when it ends,
// or -1 where the host has none.
int ProcessDescriptor(pid_t child) {
#ifdef SYS_pidfd_open
  return static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
#else
  (void)child;
  return -1;
#endif
}

// Writes everything with SIGPIPE held, so that a command that stops reading
// shows as EPIPE instead of ending this program. Returns 0 or the errno;
// ETIMEDOUT when the destination took nothing for `timeout`.
int WriteHoldingSigpipe(int fd, std::string_view bytes, std::chrono::milliseconds timeout) {
  SigpipeHeld held;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      if (!WaitForDescriptor(fd, POLLOUT, timeout)) return ETIMEDOUT;
      continue;
    }
    if (n <= 0) {
      const int error = n < 0 ? errno : EIO;
      held.broken = error == EPIPE;
      return error;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace

PrinterPort::PrinterPort(std::string setting, std::chrono::milliseconds timeout)
    : setting_(std::move(setting)), timeout_(timeout) {}

PrinterPort::PrinterPort(PrinterPort&& other) noexcept
    : setting_(std::move(other.setting_)),
      timeout_(other.timeout_),
      fd_(std::exchange(other.fd_, -1)),
      child_(std::exchange(other.child_, -1)) {}

PrinterPort::~PrinterPort() { Abandon(); }

void PrinterPort::Abandon() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  if (child_ > 0) {
    int status = 0;
    ::waitpid(child_, &status, WNOHANG);
    child_ = -1;
  }
}

PrinterPort PrinterPort::FromEnvironment(const DosFiles& files) {
  const char* value = std::getenv("QELVOR_PRINTER");
  if (value != nullptr && *value != '\0') return PrinterPort(value);
  try {
    return PrinterPort(files.HostPath("LPT1.PRN"));
  } catch (const Failure&) {
    // No usable current directory: the host's, which normally is the same.
    return PrinterPort("LPT1.PRN");
  }
}

void PrinterPort::Open(std::string_view report) {
  if (fd_ >= 0) return;
  if (!setting_.empty() && setting_.front() == '|') {
    fd_ = SpawnCommand(setting_.substr(1), report, child_);
  } else {
    // Without O_NONBLOCK a FIFO nobody reads would hold the open for ever,
    // and a busy device every write.
    fd_ = ::open(setting_.c_str(),
                 O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  }
  if (fd_ < 0) throw Failure{err::kDeviceUnavailable};
}

void PrinterPort::Write(std::string_view bytes) {
  Open();
  const int error = WriteHoldingSigpipe(fd_, bytes, timeout_);
  if (error != 0) {
    // A command that took nothing for the time-out gets no more time.
    Finish(error == ETIMEDOUT ? std::chrono::milliseconds(0) : timeout_);
    throw Failure{WriteErrorNumber(error)};
  }
}

void PrinterPort::Close() {
  if (fd_ < 0) return;
  // Closing on the way out of a failure (a destructor's clean-up) must not
  // wait: the command finishes on its own and the failure goes on.
  if (std::uncaught_exceptions() > 0) {
    Abandon();
    return;
  }
  const int number = Finish(timeout_);
  if (number != 0) throw Failure{number};
}

int PrinterPort::Finish(std::chrono::milliseconds grace) {
  int number = 0;
  if (::close(fd_) != 0 && errno != EINTR) number = WriteErrorNumber(errno);
  fd_ = -1;
  if (child_ > 0) {
    const CommandEnd end = ReapCommand(std::exchange(child_, -1), grace);
    if (end == CommandEnd::TimedOut)
      number = err::kPrinterTimeout;
    else if (end == CommandEnd::Failed && number == 0)
      number = err::kPrinterFault;
  }
  return number;
}

PrinterPort::CommandEnd PrinterPort::ReapCommand(pid_t child, std::chrono::milliseconds grace) {
  using Clock = MonotonicClock;
  const Clock::time_point deadline = Clock::now() + grace;
  const int ended = ProcessDescriptor(child);
  struct Closer {
    int fd;
    ~Closer() {
      if (fd >= 0) ::close(fd);
    }
  } closer{ended};
  int status = 0;
  bool timedOut = false;
  for (;;) {
    const pid_t waited = ::waitpid(child, &status, WNOHANG);
    if (waited < 0 && errno == EINTR) continue;
    if (waited < 0) return CommandEnd::Failed;  // its status is lost: no proof it printed
    if (waited > 0) break;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    // Without a process descriptor the host is looked at again every 50 ms,
    // still no longer than the time-out in all. A throw here ends the
    // program; the command then finishes without us.
    if (ended >= 0)
      WaitForDescriptor(ended, POLLIN, left);
    else
      WaitForDescriptor(-1, 0, std::min(left, std::chrono::milliseconds(50)));
  }
  if (!timedOut)
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? CommandEnd::Ok : CommandEnd::Failed;
  // SIGKILL cannot be caught, so the wait after it is short.
  ::kill(-child, SIGKILL);
  ::kill(child, SIGKILL);
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return CommandEnd::TimedOut;
}

}  // namespace qelvor
