#include "platform/processes/process_interpreter.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/console/scripted_console.h"

namespace qelvor {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/// Holds what this process writes to standard error, for as long as it
/// lives, in a file: an interactive shell started without a terminal warns
/// that it has no job control, which is no fault. The text goes into a
/// failing test's message.
class HeldStandardError {
 public:
  explicit HeldStandardError(const fs::path& file) : file_(file) {
    saved_ = dup(STDERR_FILENO);
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, STDERR_FILENO);
    close(fd);
  }
  ~HeldStandardError() { Restore(); }
  std::string Text() {
    Restore();
    return ReadAll(file_);
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }
  fs::path file_;
  int saved_ = -1;
};

void WriteScript(const fs::path& p, const std::string& body) {
  std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
  fs::permissions(p, fs::perms::owner_all);
}

/// A scratch directory, the working directory and the variables the
/// interpreter reads, all put back afterwards.
class ProcessInterpreterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qelvor-interp-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = fs::canonical(pattern);
    fs::create_directory(dir_ / "bin");
    fs::create_directory(dir_ / "work");
    oldCwd_ = fs::current_path();
    Save("PATH");
    Save("SHELL");
    Save(kCwdReportVariable);
    setenv("PATH", ((dir_ / "bin").string() + ":/usr/bin:/bin").c_str(), 1);
  }
  void TearDown() override {
    fs::current_path(oldCwd_);
    for (auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    fs::remove_all(dir_);
  }
  void Save(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
  }

  fs::path dir_, oldCwd_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
  ScriptedConsole console_;
};

TEST_F(ProcessInterpreterTest, FindsOwnDirectoryFirstThenPath) {
  fs::create_directory(dir_ / "own");
  WriteScript(dir_ / "bin" / "mostra10", "exit 0");
  const std::string path = (dir_ / "bin").string();
  EXPECT_EQ(FindExecutable("mostra10", (dir_ / "own").string(), path), path + "/mostra10");
  WriteScript(dir_ / "own" / "mostra10", "exit 0");
  EXPECT_EQ(FindExecutable("mostra10", (dir_ / "own").string(), path),
            (dir_ / "own" / "mostra10").string());
  // Not executable, a directory, a path instead of a name: none of them.
  std::ofstream(dir_ / "bin" / "plain") << "x";
  fs::create_directory(dir_ / "bin" / "folder");
  EXPECT_EQ(FindExecutable("plain", "", path), "");
  EXPECT_EQ(FindExecutable("folder", "", path), "");
  EXPECT_EQ(FindExecutable("../bin/mostra10", (dir_ / "own").string(), path), "");
  EXPECT_EQ(FindExecutable("", "", path), "");
  // An empty PATH entry is the current directory.
  fs::current_path(dir_ / "bin");
  EXPECT_EQ(FindExecutable("mostra10", "", "/nonexistent::"), "./mostra10");
}

TEST_F(ProcessInterpreterTest, UnknownCommandSaysSoAndReturns) {
  ProcessInterpreter interpreter(console_);
  console_.screen().Locate(5, 1);
  interpreter.Run("NOSUCHQELVORPROGRAM");
  EXPECT_EQ(console_.screen().Row(5).substr(0, 24), "Bad command or file name");
  EXPECT_EQ(console_.suspends, 0);
  EXPECT_FALSE(interpreter.LastReportedDirectory());
}

TEST_F(ProcessInterpreterTest, CompanionRunsWithTerminalHandedOverAndReportsDirectory) {
  // The companion, under its lower-case name, reports the DOS directory it
  // is given; it also notes where the report went. (Names of our own
  // programs would find the real ones beside the test binary.)
  WriteScript(dir_ / "bin" / "qvtestsetup",
              "printf '%s' \"$1\" > \"$QELVOR_CWD_REPORT\"\n"
              "echo \"$QELVOR_CWD_REPORT\" > \"$2\"");
  setenv(kCwdReportVariable, "/inherited/name", 1);  // never passed on
  fs::current_path(dir_);
  ProcessInterpreter interpreter(console_);
  const fs::path note = dir_ / "note";
  interpreter.Run("QVTESTSETUP D:\\PLAN\\WORK " + note.string());
  EXPECT_EQ(console_.suspends, 1);
  EXPECT_EQ(console_.resumes, 1);
  ASSERT_TRUE(interpreter.LastReportedDirectory());
  EXPECT_EQ(*interpreter.LastReportedDirectory(), "D:\\PLAN\\WORK");
  // The DOS layer of the caller moves; the interpreter itself does not.
  EXPECT_EQ(fs::current_path(), dir_);
  const std::string reportFile = ReadAll(note);
  EXPECT_NE(reportFile.find("qelvor-cwd-"), std::string::npos);
  EXPECT_FALSE(fs::exists(reportFile.substr(0, reportFile.size() - 1)));  // removed

  // A report that is no DOS drive and directory is not taken, nor is an
  // earlier one kept.
  interpreter.Run("QVTESTSETUP /tmp " + note.string());
  EXPECT_FALSE(interpreter.LastReportedDirectory());
}

TEST(ReportedDirectory, OnlyADriveAndAPathFromItsRoot) {
  for (const char* good : {"C:\\", "d:\\PLAN", "Z:\\A\\B\\C"})
    EXPECT_TRUE(IsReportedDirectory(good)) << good;
  for (const char* bad : {"", "C:", "C:PLAN", "/tmp", "1:\\X", "C:\\A\nB"})
    EXPECT_FALSE(IsReportedDirectory(bad)) << bad;
  EXPECT_TRUE(IsReportedDirectory("C:\\" + std::string(kMaxReportedDirectory - 3, 'A')));
  EXPECT_FALSE(IsReportedDirectory("C:\\" + std::string(kMaxReportedDirectory - 2, 'A')));
}

TEST_F(ProcessInterpreterTest, CompanionReportingNothingLeavesDirectory) {
  WriteScript(dir_ / "bin" / "qvtestwb", "cd /; exit 3");
  fs::current_path(dir_);
  ProcessInterpreter interpreter(console_);
  interpreter.Run("QvTestWB");
  EXPECT_FALSE(interpreter.LastReportedDirectory());
  EXPECT_EQ(fs::current_path(), dir_);
  EXPECT_EQ(console_.resumes, 1);
}

TEST_F(ProcessInterpreterTest, ShellGetsNoReportFile) {
  const fs::path out = dir_ / "shell-saw";
  WriteScript(dir_ / "bin" / "myshell", "echo \"${QELVOR_CWD_REPORT-unset}\" > " + out.string());
  setenv("SHELL", (dir_ / "bin" / "myshell").c_str(), 1);
  setenv(kCwdReportVariable, "/some/file", 1);
  ProcessInterpreter interpreter(console_);
  interpreter.InteractiveShell();
  EXPECT_EQ(ReadAll(out), "unset\n");
  EXPECT_EQ(console_.suspends, 1);
  EXPECT_EQ(console_.resumes, 1);
}

TEST_F(ProcessInterpreterTest, PosixShellReadsTheUsersEnvFileThenGainsExit) {
  // A stand-in shell that reads ENV as an interactive POSIX shell does.
  const fs::path out = dir_ / "shell-saw";
  WriteScript(dir_ / "bin" / "sh", ". \"$ENV\"\necho \"before $ENV\" >> " + out.string() +
                                       "\nEXIT\necho after >> " + out.string());
  const fs::path user = dir_ / "user.sh";
  std::ofstream(user) << "echo user >> " << out.string() << "\n";
  Save("ENV");
  setenv("ENV", user.c_str(), 1);
  setenv("SHELL", (dir_ / "bin" / "sh").c_str(), 1);
  ProcessInterpreter(console_).InteractiveShell();
  // EXIT left the shell; ENV was the user's own again inside it.
  EXPECT_EQ(ReadAll(out), "user\nbefore " + user.string() + "\n");
  EXPECT_STREQ(std::getenv("ENV"), user.c_str());
}

TEST_F(ProcessInterpreterTest, BashReadsTheUsersBashrcThenGainsExit) {
  if (!fs::exists("/bin/bash")) GTEST_SKIP() << "no bash";
  const fs::path out = dir_ / "shell-saw";
  Save("HOME");
  setenv("HOME", dir_.c_str(), 1);
  Save("TMPDIR");
  setenv("TMPDIR", dir_.c_str(), 1);
  // The prompt command runs once every startup file is read.
  std::ofstream(dir_ / ".bashrc")
      << "echo user >> " << out.string() << "\n"
      << "PROMPT_COMMAND='if [ \"$(type -t EXIT)\" = function ]; then echo exit >> "
      << out.string() << "; fi; exit'\n";
  fs::create_symlink("/bin/bash", dir_ / "bin" / "bash");
  setenv("SHELL", (dir_ / "bin" / "bash").c_str(), 1);
  HeldStandardError held(dir_ / "bash-said");
  ProcessInterpreter(console_).InteractiveShell();
  EXPECT_EQ(ReadAll(out), "user\nexit\n") << held.Text();
  // Nothing of the session's startup files is left behind.
  for (const auto& entry : fs::directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename().string().rfind("qelvor-shell-", 0), std::string::npos);
}

TEST_F(ProcessInterpreterTest, ReportWritesOnlyIntoAnEmptyFile) {
  const fs::path report = dir_ / "report";
  std::ofstream(report) << "keep me";
  setenv(kCwdReportVariable, report.c_str(), 1);
  EXPECT_FALSE(ReportCurrentDirectory("C:\\WORK"));
  EXPECT_EQ(ReadAll(report), "keep me");
  fs::resize_file(report, 0);
  EXPECT_FALSE(ReportCurrentDirectory("not a directory"));
  EXPECT_EQ(ReadAll(report), "");
  EXPECT_TRUE(ReportCurrentDirectory("C:\\WORK"));
  EXPECT_EQ(ReadAll(report), "C:\\WORK");
  unsetenv(kCwdReportVariable);
  EXPECT_FALSE(ReportCurrentDirectory("C:\\WORK"));
  // A name of a file that is not there creates nothing.
  setenv(kCwdReportVariable, (dir_ / "absent").c_str(), 1);
  EXPECT_FALSE(ReportCurrentDirectory("C:\\WORK"));
  EXPECT_FALSE(fs::exists(dir_ / "absent"));
}

}  // namespace
}  // namespace qelvor
