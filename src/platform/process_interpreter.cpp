#include "platform/process_interpreter.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace qelvor {
namespace {


bool IsExecutableFile(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> Words(std::string_view command) {
  std::vector<std::string> words;
  std::string word;
  for (char c : command) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

/// Our environment for a child: without an inherited report file name, and
/// with ours when there is one.
std::vector<std::string> ChildEnvironment(const std::string& reportFile) {
  const std::string prefix = std::string(kCwdReportVariable) + "=";
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e)
    if (std::strncmp(*e, prefix.c_str(), prefix.size()) != 0) env.emplace_back(*e);
  if (!reportFile.empty()) env.push_back(prefix + reportFile);
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> p;
  for (std::string& s : strings) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

/// An empty file only this user can write, for the child's report; "" if
/// none could be made.
std::string MakeReportFile() {
  const char* dir = std::getenv("TMPDIR");
  std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/qelvor-cwd-XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) return "";
  close(fd);
  return pattern;
}

/// What the child wrote into the report file, at most a little more than
/// any report we take.
std::string ReadReport(const std::string& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "";
  std::string text;
  char buffer[256];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0 && text.size() <= kMaxReportedDirectory)
    text.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  return text;
}

/// Gives the terminal back to the program however the child ends.
struct TerminalHandedOver {
  explicit TerminalHandedOver(Console& c) : console(c) { console.Suspend(); }
  ~TerminalHandedOver() { console.Resume(); }
  Console& console;
};

}  // namespace

std::string FindExecutable(std::string_view name, const std::string& ownDirectory,
                           std::string_view searchPath) {
  if (name.empty() || name.find('/') != std::string_view::npos) return "";
  if (!ownDirectory.empty()) {
    const std::string candidate = ownDirectory + "/" + std::string(name);
    if (IsExecutableFile(candidate)) return candidate;
  }
  std::size_t start = 0;
  while (start <= searchPath.size()) {
    std::size_t end = searchPath.find(':', start);
    if (end == std::string_view::npos) end = searchPath.size();
    std::string dir(searchPath.substr(start, end - start));
    if (dir.empty()) dir = ".";
    const std::string candidate = dir + "/" + std::string(name);
    if (IsExecutableFile(candidate)) return candidate;
    start = end + 1;
  }
  return "";
}

std::string OwnDirectory() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "";
  std::string exe(path, static_cast<std::size_t>(n));
  const std::size_t slash = exe.rfind('/');
  return slash == std::string::npos ? "" : exe.substr(0, slash == 0 ? 1 : slash);
}

void ProcessInterpreter::BadCommand() {
  console_.screen().PrintLine("Bad command or file name");
  console_.WaitForInput(std::chrono::microseconds{0});  // show it
}

void ProcessInterpreter::Run(std::string_view command) {
  lastReported_.reset();
  std::vector<std::string> args = Words(command);
  if (args.empty()) return;
  for (char& c : args[0]) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const char* path = std::getenv("PATH");
  const std::string program = FindExecutable(args[0], OwnDirectory(), path ? path : "");
  if (program.empty()) {
    BadCommand();
    return;
  }
  const std::string report = MakeReportFile();
  const bool started = RunChild(program, args, report);
  if (!report.empty()) {
    const std::string dir = ReadReport(report);
    unlink(report.c_str());
    if (IsReportedDirectory(dir)) lastReported_ = dir;
  }
  if (!started) BadCommand();
}

void ProcessInterpreter::InteractiveShell() {
  const char* shell = std::getenv("SHELL");
  std::string program = shell && *shell ? shell : "";
  if (program.empty() || !IsExecutableFile(program)) program = "/bin/sh";
  if (!RunChild(program, {program}, "")) BadCommand();
}

bool ProcessInterpreter::RunChild(const std::string& path, const std::vector<std::string>& args,
                                  const std::string& reportFile) {
  std::vector<std::string> argStrings = args;
  std::vector<std::string> envStrings = ChildEnvironment(reportFile);
  std::vector<char*> argv = Pointers(argStrings);
  std::vector<char*> envp = Pointers(envStrings);

  // The child starts with the signal handling a program expects, whatever
  // the console set up for itself.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults, empty;
  sigemptyset(&defaults);
  for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU,
                  SIGWINCH, SIGCHLD})
    sigaddset(&defaults, sig);
  sigemptyset(&empty);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setsigmask(&attr, &empty);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  bool started = false;
  {
    TerminalHandedOver handover(console_);
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, &attr, argv.data(), envp.data()) == 0) {
      started = true;
      int status = 0;
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }
  }
  posix_spawnattr_destroy(&attr);
  return started;
}

bool IsReportedDirectory(std::string_view report) {
  if (report.size() < 3 || report.size() > kMaxReportedDirectory) return false;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(report[0])));
  if (letter < 'A' || letter > 'Z' || report[1] != ':' || report[2] != '\\') return false;
  for (char c : report)
    if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
  return true;
}

bool ReportCurrentDirectory(std::string_view dosDirectory) {
  if (!IsReportedDirectory(dosDirectory)) return false;
  const char* file = std::getenv(kCwdReportVariable);
  if (!file || !*file) return false;
  const int fd = open(file, O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  // Only the empty file the caller made: a name in the environment must never
  // make this overwrite anything else.
  struct stat st{};
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0 &&
            st.st_uid == geteuid();
  if (ok) {
    ok = write(fd, dosDirectory.data(), dosDirectory.size()) ==
         static_cast<ssize_t>(dosDirectory.size());
  }
  close(fd);
  return ok;
}

}  // namespace qelvor
