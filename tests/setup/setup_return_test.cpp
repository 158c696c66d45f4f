// The main program after the setup program: the directory the setup left
// current becomes the main program's, and the configuration written there
// is read again before the disk menu.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/dos_files.h"
#include "qelvor/companions.h"
#include "qelvor/main_menu.h"
#include "setup/setup_sections.h"
#include "support/program_run.h"

namespace qelvor::testing {
namespace {

namespace fs = std::filesystem;

// Runs QELSETUP in-process on the same console, as a child process with its
// own DOS layer that starts where the caller is, and reports the drive and
// directory it leaves current.
class InProcessSetup : public CommandInterpreter {
 public:
  explicit InProcessSetup(ProgramRun& run) : run_(run) {}
  void Run(std::string_view command) override {
    commands.emplace_back(command);
    reported_.reset();
    DosFiles childFiles = run_.files;
    Platform child{run_.console, run_.clock, childFiles, run_.printer, *this};
    RunSetup(child);
    reported_ = std::string(1, childFiles.CurrentDrive()) + ":" + childFiles.CurrentDirectory();
  }
  void InteractiveShell() override {}
  std::optional<std::string> LastReportedDirectory() const override { return reported_; }
  std::vector<std::string> commands;

 private:
  ProgramRun& run_;
  std::optional<std::string> reported_;
};

struct MainWithSetup {
  MainWithSetup() {
    run.WriteConfiguration();
    fs::create_directory(run.dir.Path() + "/PLAN");
    EXPECT_TRUE(ReadConfiguration(program));
  }
  ProgramRun run;
  InProcessSetup setup{run};
  Platform platform{run.console, run.clock, run.files, run.printer, setup};
  MainProgram program{platform};
};

TEST(SetupReturn, TheMainProgramFollowsTheSetupToTheProgramDirectory) {
  MainWithSetup m;
  // Colour set 1, the program directory \PLAN, save, yes.
  m.run.console.Key("p").Key("1").Key("x").Key("d").Line("").Line("\\PLAN").Line("").Key(" ");
  m.run.console.Key("s").Key("y");
  EXPECT_EQ(RunSetupProgram(m.program), Next::DiskMenu);
  EXPECT_EQ(m.setup.commands, std::vector<std::string>{"QELSETUP"});
  EXPECT_EQ(m.run.files.CurrentDirectory(), "\\PLAN");
  EXPECT_EQ(fs::current_path(), fs::path(m.run.dir.Path()) / "PLAN");
  // The new file was read: its colours, and the screen cleared in them.
  EXPECT_EQ(m.program.state.config.menuTextColor, 11);
  EXPECT_EQ(m.program.state.config.programDirectory, "\\PLAN");
  EXPECT_EQ(m.run.Attr(1, 1), MakeAttribute(7, 1));
  EXPECT_EQ(m.run.Attr(25, 80), MakeAttribute(7, 1));
  EXPECT_EQ(m.run.Row(5), std::string(80, ' '));
  // The old file where the main program started is as it was.
  EXPECT_EQ(m.run.Read("QELVOR.PRO"), ConfigurationLine(TestConfiguration()));
}

TEST(SetupReturn, WithoutADirectoryChangeTheFileIsReadWhereTheMainProgramIs) {
  MainWithSetup m;
  m.run.console.Key("p").Key("2").Key("x").Key("s").Key("y");
  EXPECT_EQ(RunSetupProgram(m.program), Next::DiskMenu);
  EXPECT_EQ(m.run.files.CurrentDirectory(), "\\");
  EXPECT_EQ(m.program.state.config.textColor, 11);
  EXPECT_EQ(m.run.Attr(12, 40), MakeAttribute(11, 1));
}

}  // namespace
}  // namespace qelvor::testing
