// QELVOR.PRO: the line the setup program writes, the readers, the data path.

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "shell/configuration.h"
#include "support/program_run.h"

namespace qelvor::testing {
namespace {

TEST(Configuration, DefaultsWriteTheDocumentedLine) {
  const std::string line = ConfigurationLine(DefaultConfiguration());
  EXPECT_EQ(line, " 7 , 0 , 15 , 7 , 0 , 15 , 4 , 3 ,N,,,,\r\n");
}

TEST(Configuration, WriteThenReadGivesTheSameRecord) {
  ProgramRun run;
  Configuration c = TestConfiguration();
  c.frameStyle = 2;
  c.dataDrive = "C:";
  c.dataDirectory = "\\WPT";
  c.programDrive = "C:";
  c.programDirectory = "\\QELVOR";
  WriteConfigurationFile(run.files, c);
  Configuration back;
  ASSERT_TRUE(ReadConfigurationFile(run.files, back));
  EXPECT_EQ(ConfigurationLine(back), ConfigurationLine(c));
}

TEST(Configuration, MissingFileIsReported) {
  ProgramRun run;
  Configuration c;
  EXPECT_FALSE(ReadConfigurationFile(run.files, c));
  EXPECT_EQ(FileExists(run.files, "QELVOR.PRO"), 0);
  run.WriteConfiguration();
  EXPECT_EQ(FileExists(run.files, "qelvor.pro"), -1);
}

// A hand-edited file read with a quoted comma, a quote or a leading blank in
// a text: saved again, every setting must still be in its own field.
TEST(Configuration, TextsTheLineCannotHoldAreWrittenSoTheFieldsStay) {
  ProgramRun run;
  run.Write("QELVOR.PRO", " 7 , 1 , 15 , 11 , 1 , 14 , 4 , 3 ,\"N,Y\",D:,\\A\"B, C:,\\PROG\r\n");
  Configuration c;
  ASSERT_TRUE(ReadConfigurationFile(run.files, c));
  EXPECT_EQ(c.mouseFlag, "N,Y");
  WriteConfigurationFile(run.files, c);
  EXPECT_EQ(run.Read("QELVOR.PRO"), " 7 , 1 , 15 , 11 , 1 , 14 , 4 , 3 ,N Y,D:,\\AB,C:,\\PROG\r\n");
  Configuration back;
  ASSERT_TRUE(ReadConfigurationFile(run.files, back));
  EXPECT_EQ(back.programDrive, "C:");
  EXPECT_EQ(back.programDirectory, "\\PROG");
}

TEST(Configuration, ShortFileFailsAtTheEndKeepingWhatWasRead) {
  ProgramRun run;
  run.Write("QELVOR.PRO", " 7 , 1 , 14 \r\n");
  Configuration c;
  try {
    ReadConfigurationFile(run.files, c);
    FAIL() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.errorNumber, 62);
  }
  EXPECT_EQ(c.textColor, 7);
  EXPECT_EQ(c.highlightColor, 14);
  EXPECT_EQ(c.menuTextColor, 0);
}

TEST(Configuration, ValuesAreUsedAsRead) {
  ProgramRun run;
  run.Write("qelvor.pro", "0,0,0,0,0,0,9,1,y,c:,\\data,C:,\\PROG\r\n");  // any case of name
  Configuration c;
  ASSERT_TRUE(ReadConfigurationFile(run.files, c));
  EXPECT_EQ(c.textColor, 0);
  EXPECT_EQ(c.frameStyle, 9);
  EXPECT_EQ(c.mouseFlag, "y");
  EXPECT_EQ(c.dataDrive, "c:");
  EXPECT_EQ(c.programDirectory, "\\PROG");
}

TEST(Configuration, DataPath) {
  Configuration c;
  EXPECT_EQ(DataPath(c), "");
  c.dataDrive = "A:";
  EXPECT_EQ(DataPath(c), "A:\\");
  c.dataDrive = "C:";
  c.dataDirectory = "\\WPT";
  EXPECT_EQ(DataPath(c), "C:\\WPT\\");
  c.dataDrive = "";
  EXPECT_EQ(DataPath(c), "\\WPT\\");
}

}  // namespace
}  // namespace qelvor::testing
