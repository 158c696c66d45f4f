// The companion programs, the command shell and the way back from them.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/dos_files.h"
#include "qelvor/companions.h"
#include "qelvor/main_menu.h"
#include "shell/drive_services.h"
#include "support/program_run.h"

namespace qelvor::testing {
namespace {

TEST(Companions, SetupProgramRunsThenTheConfigurationIsReadAgain) {
  ProgramRun run;
  run.WriteConfiguration();
  MainProgram program(run.platform);
  ASSERT_TRUE(ReadConfiguration(program));
  Configuration changed = TestConfiguration();
  changed.textColor = 2;
  run.WriteConfiguration(changed);
  EXPECT_EQ(RunSetupProgram(program), Next::DiskMenu);
  EXPECT_EQ(run.commands.commands, std::vector<std::string>{"QELSETUP"});
  EXPECT_EQ(program.state.config.textColor, 2);
  EXPECT_EQ(run.Attr(1, 1), MakeAttribute(2, changed.backgroundColor));
}

// A program whose configuration names C: and `directory` as its home.
struct ProgramAt {
  explicit ProgramAt(const std::string& directory) {
    Configuration c = TestConfiguration();
    c.programDrive = "C:";
    c.programDirectory = directory;
    run.WriteConfiguration(c);
    EXPECT_TRUE(ReadConfiguration(program));
  }
  ProgramRun run;
  MainProgram program{run.platform};
};

TEST(Companions, CommandShellReturnsToTheProgramDirectory) {
  ProgramAt at("\\PROG");
  ProgramRun& run = at.run;
  MainProgram& program = at.program;
  std::filesystem::create_directory(run.dir.Path() + "/PROG");
  std::filesystem::create_directory(run.dir.Path() + "/ELSEWHERE");
  run.files.ChangeDirectory("\\ELSEWHERE");
  EXPECT_EQ(RunCommandShell(program), Next::DiskMenu);
  EXPECT_EQ(run.commands.commands, std::vector<std::string>{"<shell>"});
  EXPECT_EQ(run.files.CurrentDirectory(), "\\PROG");
  EXPECT_EQ(run.Text(9, 19, 1), "╒");  // the menu window is drawn again
}

TEST(Companions, BadProgramDirectoryIsReportedAndTheProgramGoesOn) {
  ProgramAt at("\\NOWHERE");
  ProgramRun& run = at.run;
  MainProgram& program = at.program;
  Shell& shell = program.shell;
  EXPECT_EQ(ChangeDirectory(shell, "\\NOWHERE"), 1);
  EXPECT_EQ(RunCommandShell(program), Next::DiskMenu);
  EXPECT_EQ(run.files.CurrentDirectory(), "\\");
  // Shown on the terminal for a moment before the menu clears it: it was
  // cleared before it was ever drawn.
  EXPECT_TRUE(run.Presented("BAD DIRECTORY\\NOWHERE"));
  EXPECT_EQ(run.console.waited, kPollDuration * 1999);
  EXPECT_EQ(run.Text(9, 19, 1), "╒");
}

TEST(Companions, WeightAndBalanceRunsByNameAndTheMenuIsRedrawnInFull) {
  ProgramRun run;
  run.WriteConfiguration();
  run.console.Key(" ").Key("b");
  EXPECT_FALSE(run.RunMain());
  EXPECT_EQ(run.commands.commands, std::vector<std::string>{"MOSTRA10"});
  EXPECT_EQ(run.Text(5, 32, 16), "  PC VERSION 3.0");
}

}  // namespace
}  // namespace qelvor::testing
