#include "platform/processes/process_interpreter.h"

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
#include <memory>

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

namespace {

// The screen before the shell says "Enter EXIT to Return to QELVOR", and
// the shells know only "exit". Each shell session gets a startup file of
// its own that first reads the user's own one, as the shell would have,
// and then defines EXIT. It lives in a private directory that goes when the
// session ends.
constexpr const char* kExitCommand = "EXIT() { exit \"$@\"; }\n";

bool WriteWholeFile(const std::string& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return close(fd) == 0 && ok;
}

/// An environment variable set for the child and put back afterwards.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

std::optional<std::string> Variable(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

/// The private directory of one shell session's startup files.
class ShellStartup {
 public:
  ShellStartup() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qelvor-shell-XXXXXX";
    if (mkdtemp(pattern.data())) dir_ = pattern;
  }
  ~ShellStartup() {
    for (const std::string& f : files_) unlink(f.c_str());
    if (!dir_.empty()) rmdir(dir_.c_str());
  }
  ShellStartup(const ShellStartup&) = delete;
  ShellStartup& operator=(const ShellStartup&) = delete;

  /// The file `name` in the directory holding text; "" when it could not be
  /// made (the shell then runs without EXIT rather than not at all).
  std::string Add(const std::string& name, const std::string& text) {
    if (dir_.empty()) return "";
    const std::string path = dir_ + "/" + name;
    if (!WriteWholeFile(path, text)) return "";
    files_.push_back(path);
    return path;
  }
  const std::string& Directory() const { return dir_; }

 private:
  std::string dir_;
  std::vector<std::string> files_;
};

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void ProcessInterpreter::InteractiveShell() {
  const char* shell = std::getenv("SHELL");
  std::string program = shell && *shell ? shell : "";
  if (program.empty() || !IsExecutableFile(program)) program = "/bin/sh";
  const std::string name = BaseName(program);
  ShellStartup startup;
  std::vector<std::string> args{program};
  std::vector<std::unique_ptr<ScopedVariable>> variables;
  auto set = [&](const char* variable, const std::optional<std::string>& value) {
    variables.push_back(std::make_unique<ScopedVariable>(variable, value));
  };
  if (name == "bash") {
    // --rcfile takes the place of ~/.bashrc only; the system-wide file is
    // still read before it.
    const std::string rc = startup.Add(
        "bashrc", std::string("if [ -f \"$HOME/.bashrc\" ]; then . \"$HOME/.bashrc\"; fi\n") +
                      kExitCommand);
    if (!rc.empty()) args = {program, "--rcfile", rc, "-i"};
  } else if (name == "zsh") {
    // zsh reads .zshenv from ZDOTDIR first; ours puts the user's ZDOTDIR
    // back, so that every later startup file is the user's own.
    const std::string env = startup.Add(
        ".zshenv",
        std::string("if [ -n \"${QELVOR_USER_ZDOTDIR+x}\" ]; then "
                    "ZDOTDIR=$QELVOR_USER_ZDOTDIR; else unset ZDOTDIR; fi\n"
                    "unset QELVOR_USER_ZDOTDIR\n"
                    "if [ -f \"${ZDOTDIR:-$HOME}/.zshenv\" ]; then "
                    ". \"${ZDOTDIR:-$HOME}/.zshenv\"; fi\n") +
            kExitCommand);
    if (!env.empty()) {
      set("QELVOR_USER_ZDOTDIR", Variable("ZDOTDIR"));
      set("ZDOTDIR", startup.Directory());
    }
  } else {
    // The POSIX shells (sh, dash, ksh...) read the file ENV names when
    // interactive; ours reads the user's ENV file first.
    const std::string env = startup.Add(
        "env.sh",
        std::string("if [ -n \"${QELVOR_USER_ENV+x}\" ]; then ENV=$QELVOR_USER_ENV; "
                    "unset QELVOR_USER_ENV; if [ -r \"$ENV\" ]; then . \"$ENV\"; fi; "
                    "else unset ENV; fi\n") +
            kExitCommand);
    if (!env.empty()) {
      set("QELVOR_USER_ENV", Variable("ENV"));
      set("ENV", env);
    }
  }
  if (!RunChild(program, args, "")) BadCommand();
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
                  SIGWINCH, SIGCHLD, SIGXFSZ})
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
