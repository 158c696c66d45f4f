// The error page for each group of messages, and where the program resumes.

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "shell/error_handler.h"
#include "support/program_run.h"

namespace qelvor::testing {
namespace {

class ErrorPageTest : public ::testing::Test, protected ShellRun {};

struct MessageCase {
  int number;
  const char* message;  // on row 12, blanks included; empty: none
};

TEST_F(ErrorPageTest, EachGroupShowsItsLineTheNumberAndTheAnyKeyLine) {
  const MessageCase cases[] = {
      {11, "                      You must supply data for calculations"},
      {24, "                           The printer is not ready. "},
      {25, "                           The printer is not ready. "},
      {27, "                           The printer is not ready. "},
      {68, "                           The printer is not ready. "},
      {53, "                  The file you tried to access was not found"},
      {61, "       This disk is full and will not permit the program to write to it. "},
      {70, "        This disk is write protected.  Please remove the protection."},
      {71, "                     Close the disk drive door and restart."},
      {13, ""},
  };
  for (const MessageCase& k : cases) {
    // The page is cleared when the handler returns: stop at its key.
    ProgramRun page;
    Shell s{page.platform, config, input};
    EXPECT_THROW(HandleError(s, k.number), ScriptExhausted);
    const std::string message = k.message;
    EXPECT_EQ(page.Text(12, 1, 80), message + std::string(80 - message.size(), ' ')) << k.number;
    const std::string number = " " + std::to_string(k.number) + " ";
    EXPECT_EQ(page.Text(14, 12, 55 + static_cast<int>(number.size())),
              "Please consult your documentation to remedy this error:" + number);
    EXPECT_EQ(page.Text(15, 1, 49), std::string(30, ' ') + "Any Key to Continue");
    EXPECT_EQ(page.Attr(14, 12), MakeAttribute(config.highlightColor, config.backgroundColor));
  }
}

TEST_F(ErrorPageTest, ReadPastEndAndBadNameShowNotAvailableFirst) {
  for (int n : {62, 64}) {
    ProgramRun page;
    Shell s{page.platform, config, input};
    page.console.Key("q");
    EXPECT_THROW(HandleError(s, n), ScriptExhausted);
    EXPECT_EQ(page.Text(10, 25, 28), "This selection not available");
    EXPECT_EQ(page.Text(14, 12, 59), "Please consult your documentation to remedy this error: " +
                                         std::to_string(n) + " ");
    EXPECT_EQ(page.Attr(14, 12), MakeAttribute(config.textColor, config.backgroundColor));
  }
}

TEST_F(ErrorPageTest, CompanionVariants) {
  Shell wb{run.platform, config, input, ProgramKind::WeightBalance};
  EXPECT_THROW(HandleError(wb, 53), ScriptExhausted);
  EXPECT_EQ(run.Text(16, 30, 19), "Any key to continue");
  EXPECT_EQ(run.Text(15, 31, 19), std::string(19, ' '));
  ProgramRun setupRun;
  Shell setup{setupRun.platform, config, input, ProgramKind::Setup};
  EXPECT_THROW(HandleError(setup, 53), ScriptExhausted);
  EXPECT_EQ(setupRun.Text(14, 12, 59),
            "Please consult your documentation to remedy this error. 53 ");
}

}  // namespace
}  // namespace qelvor::testing
