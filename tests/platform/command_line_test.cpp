#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelvor {
namespace {

struct Answer {
  std::optional<int> status;
  std::string out;
  std::string err;
};

Answer Ask(const char* program, std::vector<const char*> args) {
  args.insert(args.begin(), program);
  const std::optional<CommandLineAnswer> answer =
      AnswerCommandLine(program, static_cast<int>(args.size()), args.data());
  if (!answer) return {};
  return {answer->status, answer->out, answer->err};
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
  for (const char* program : {"qelvor", "mostra10", "qelsetup"}) {
    SCOPED_TRACE(program);
    for (const char* option : {"--help", "-h"}) {
      const Answer help = Ask(program, {option});
      EXPECT_EQ(help.status, 0);
      EXPECT_EQ(help.out.rfind(std::string("usage: ") + program + " [--help | --version]\n", 0), 0u)
          << help.out;
      EXPECT_NE(help.out.find("~/.local/share/qelvor"), std::string::npos);
      EXPECT_NE(help.out.find("QELVOR_PRINTER"), std::string::npos);
      EXPECT_EQ(help.err, "");
    }
    const Answer version = Ask(program, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string(program) + " " + QELVOR_VERSION + "\n");
    EXPECT_EQ(version.err, "");
  }
}

TEST(CommandLine, NoArgumentsGoOnToTheTerminal) {
  const Answer none = Ask("qelvor", {});
  EXPECT_FALSE(none.status.has_value());
  EXPECT_EQ(none.out + none.err, "");
}

TEST(CommandLine, AnythingElseIsOneLineAndStatusTwo) {
  struct Case {
    std::vector<const char*> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--bogus"}, "mostra10: unknown option --bogus (see mostra10 --help)\n"},
      {{"-x"}, "mostra10: unknown option -x (see mostra10 --help)\n"},
      {{"AC.DAT"}, "mostra10: unexpected argument AC.DAT (see mostra10 --help)\n"},
      {{"--help", "extra"}, "mostra10: unexpected argument extra (see mostra10 --help)\n"},
      {{"--version", "--help"}, "mostra10: unknown option --help (see mostra10 --help)\n"},
      {{"", "--help"}, "mostra10: unexpected argument  (see mostra10 --help)\n"},
  };
  for (const Case& c : cases) {
    const Answer answer = Ask("mostra10", c.args);
    EXPECT_EQ(answer.status, 2) << c.message;
    EXPECT_EQ(answer.err, c.message);
    EXPECT_EQ(answer.out, "");
  }
}

}  // namespace
}  // namespace qelvor
