// The drive and directory screen: defaults from the current drive and
// directory, verified or created directories, the failure screen, the data
// drive and directory.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/dos_files.h"
#include "setup/directories.h"
#include "setup/setup_run.h"

namespace qelvor::testing {
namespace {

namespace fs = std::filesystem;

// A run whose current directory is C:\PLAN.
struct InPlan : SetupRun {
  InPlan() {
    fs::create_directory(run.dir.Path() + "/PLAN");
    EXPECT_TRUE(run.files.ChangeDirectory("\\PLAN"));
  }
};

TEST(DriveScreen, EnterTakesTheCurrentDriveAndDirectory) {
  InPlan s;
  s.console.Key("d").Line("").Line("");
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(s.run.Text(5, 10, 55), "Enter the drive letter from which QELVOR will be run : ");
  EXPECT_EQ(s.run.Text(7, 10, 55), "Enter the subdirectory from which QELVOR will be run : ");
  EXPECT_EQ(s.run.Text(8, 10, 53), "EXAMPLE :  \\QELVOR     Press <RETURN> for default dir");
  EXPECT_EQ(s.run.Text(14, 10, 54), "Enter the disk drive for your waypoint database      :");
  EXPECT_EQ(s.run.Text(15, 10, 49), "Press <ENTER> for the default drive and directory");
  EXPECT_EQ(s.run.Text(17, 10, 54), "Enter the subdirectory for your waypoint database    :");
  EXPECT_EQ(s.run.Text(5, 65, 2), "C ");
  EXPECT_EQ(s.run.Text(7, 65, 6), "\\PLAN ");
  EXPECT_EQ(s.run.Attr(5, 65), MakeAttribute(15, 0));
  EXPECT_EQ(s.run.Text(10, 10, 29), "Subdirectory \\PLAN  Verified ");
  EXPECT_EQ(s.run.Text(11, 10, 28), "Subdirectory \\PLAN Selected ");
  EXPECT_EQ(s.run.screen().CursorRow(), 14);
  EXPECT_EQ(s.run.screen().CursorColumn(), 65);
}

// Enter at the data drive gives the default the screen promises: the
// database's drive D: where it is mapped, as in the starting configuration
// (an empty data path looked for every state file in the directory a
// program started in); where it is not, the empty fields, the current
// directory: D: there stopped every lookup with "drive not ready".
TEST(DriveScreen, EnterAtTheDataDriveTakesTheDatabasesDefaultDrive) {
  struct Case {
    const char* what;
    bool mapD;
    const char* row14;  // from column 65
    const char* row20;  // from column 1
    const char* saved;  // the five texts
  };
  const Case kCases[] = {
      {"D: mapped", true, "D ", "         D:  ", "N,D:,,C:,\\PLAN"},
      {"D: not mapped", false, "  ", "             ", "N,,,C:,\\PLAN"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    InPlan s;
    if (c.mapD) {
      s.MapDriveD();
      ASSERT_TRUE(s.run.files.ChangeDirectory("\\PLAN"));
    }
    s.console.Key("d").Line("").Line("").Line("");
    EXPECT_FALSE(s.Run());
    EXPECT_EQ(s.run.Text(14, 65, 2), c.row14);
    EXPECT_EQ(s.run.Text(17, 65, 15), std::string(15, ' '));  // not asked
    EXPECT_EQ(s.run.Text(19, 10, 59),
              "The drive and directory for your data or waypoint disk is :");
    EXPECT_EQ(s.run.Text(20, 1, 13), c.row20);
    if (c.mapD) {
      EXPECT_EQ(s.run.Attr(20, 10), s.run.Attr(19, 10));
    }
    EXPECT_EQ(s.run.Text(22, 10, 43), "The Installation information will be saved ");
    EXPECT_EQ(s.run.Text(23, 10, 37), "to the specified Drive and Directory.");
    EXPECT_EQ(s.run.Text(25, 45, 35), "Press any key to continue or <Q>uit");

    InPlan t;
    if (c.mapD) {
      t.MapDriveD();
      ASSERT_TRUE(t.run.files.ChangeDirectory("\\PLAN"));
    }
    t.console.Key("d").Line("").Line("").Line("").Key("q").Key("s").Key("y");
    EXPECT_TRUE(t.Run());
    EXPECT_FALSE(t.run.Exists("QELVOR.PRO"));
    EXPECT_EQ(ReadHostFile(t.run.dir.Path() + "/PLAN/QELVOR.PRO"),
              LineWith(" 7 , 0 , 15 , 7 , 0 , 15 , 4 , 3 ,", c.saved));
    EXPECT_EQ(t.run.files.CurrentDirectory(), "\\PLAN");  // left current at the end
  }
}

TEST(DriveScreen, AtTheRootTheProgramDirectoryIsABackslash) {
  SetupRun s;
  s.console.Key("d").Line("").Line("").Line("c").Line("\\wpt").Key(" ").Key("s").Key("y");
  EXPECT_TRUE(s.Run());
  EXPECT_EQ(s.Config(), LineWith(" 7 , 0 , 15 , 7 , 0 , 15 , 4 , 3 ,", "N,c:,\\wpt,C:,\\"));
}

TEST(DriveScreen, DataDriveAndDirectoryAreShownAsTyped) {
  SetupRun s;
  s.console.Key("d").Line("").Line("").Line("d:\\x").Line("\\WPT");
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(s.run.Text(20, 10, 7), "d:\\WPT ");
}

TEST(DriveScreen, ATypedDriveKeepsItsFirstLetterAndANewDirectoryIsCreated) {
  SetupRun s;
  const std::string d = s.MapDriveD();
  s.console.Key("d").Line("d:\\plan").Line("\\plan");
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(s.run.Text(10, 10, 28), "Subdirectory \\plan  Created ");
  EXPECT_EQ(s.run.Text(11, 10, 28), "Subdirectory \\plan Selected ");
  EXPECT_TRUE(fs::is_directory(d + "/PLAN"));
  EXPECT_EQ(s.run.files.CurrentDrive(), 'D');
  EXPECT_EQ(s.run.files.CurrentDirectory(), "\\PLAN");
  EXPECT_EQ(s.program.state.config.programDrive, "d:");
  EXPECT_EQ(s.program.state.config.programDirectory, "\\plan");
}

TEST(DriveScreen, TheDefaultDirectoryComesFromTheDriveCurrentNow) {
  // "d" typed, Enter for the directory: C:'s \PLAN, looked for on D:.
  InPlan s;
  s.MapDriveD();
  ASSERT_TRUE(s.run.files.ChangeDirectory("C:\\PLAN"));
  s.console.Key("d").Line("d").Line("");
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(s.run.Text(7, 65, 6), "\\PLAN ");
  EXPECT_EQ(s.run.Text(10, 10, 28), "Subdirectory \\PLAN  Created ");
}

TEST(DriveScreen, ANameNoPathCanHoldGivesTheFailureScreen) {
  SetupRun s;
  s.console.Key("d").Line("").Line("\\PL*AN");
  EXPECT_FALSE(s.Run());  // the failure screen waits; its page cleared the rest
  EXPECT_EQ(s.run.Text(14, 12, 58),
            "Please consult your documentation to remedy this error. 0 ");
  EXPECT_EQ(s.run.Row(12), std::string(80, ' '));
  EXPECT_EQ(s.run.Row(15), std::string(80, ' '));

  SetupRun after;
  after.console.Key("d").Line("").Line("\\PL*AN").Key(" ").Key("s").Key("y");
  EXPECT_TRUE(after.Run());
  // The data drive and directory were not asked; the program texts stay.
  EXPECT_EQ(after.Config(), LineWith(" 7 , 0 , 15 , 7 , 0 , 15 , 4 , 3 ,", "N,,,C:,\\PL*AN"));
  EXPECT_EQ(after.run.files.CurrentDirectory(), "\\");
}

TEST(DriveScreen, AnUnmappedDriveIsNotReady) {
  SetupRun s;
  s.console.Key("d").Line("q").Line("\\PLAN");
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(s.run.Text(12, 22, 38), "Close the disk drive door and restart.");
  EXPECT_EQ(s.run.Text(14, 12, 59), "Please consult your documentation to remedy this error. 71 ");
  // A later failure screen shows that number.
  SetupRun t;
  t.console.Key("d").Line("q").Line("\\PLAN").Key(" ").Key("d").Line("").Line("\\A?B");
  EXPECT_FALSE(t.Run());
  EXPECT_EQ(t.run.Text(14, 12, 59), "Please consult your documentation to remedy this error. 71 ");
  EXPECT_EQ(t.run.Text(12, 22, 38), "Close the disk drive door and restart.");
}

TEST(DirectoryExists, LeavesTheCurrentDriveAndDirectoryAsTheyWere) {
  SetupRun s;
  const std::string d = s.MapDriveD();
  fs::create_directory(d + "/WPT");
  fs::create_directory(s.run.dir.Path() + "/PLAN");
  DosFiles& files = s.run.files;
  ASSERT_TRUE(files.ChangeDirectory("\\PLAN"));
  EXPECT_TRUE(DirectoryExists(files, "D:\\WPT"));
  EXPECT_TRUE(DirectoryExists(files, "d:\\wpt"));
  EXPECT_FALSE(DirectoryExists(files, "D:\\PLAN"));
  EXPECT_TRUE(DirectoryExists(files, "\\PLAN"));
  EXPECT_FALSE(DirectoryExists(files, "\\A*B"));
  EXPECT_EQ(files.CurrentDrive(), 'C');
  EXPECT_EQ(files.CurrentDirectory(), "\\PLAN");
  EXPECT_EQ(GetCurrentDirectory(files), "PLAN");
  EXPECT_EQ(GetCurrentDrive(files), "C");
  EXPECT_EQ(MakeDirectory(files, "\\NEW"), 0);
  EXPECT_EQ(MakeDirectory(files, "\\NEW"), 1);
  EXPECT_EQ(MakeDirectory(files, "\\A*B"), 1);
  try {
    DirectoryExists(files, "Q:\\PLAN");
    ADD_FAILURE() << "an unmapped drive answered";
  } catch (const Failure& f) {
    EXPECT_EQ(f.errorNumber, 71);
  }
  EXPECT_EQ(files.CurrentDrive(), 'C');
}

}  // namespace
}  // namespace qelvor::testing
