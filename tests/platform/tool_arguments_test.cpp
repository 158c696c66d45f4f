#include "platform/tool_arguments.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/command_line.h"

namespace qelvor {
namespace {

// A tool with one option taking a value (-o) and one operand, read as the
// tools read theirs.
struct Reading {
  std::optional<int> status;
  std::string output, operand, out, err;
};

Reading Read(std::vector<const char*> words) {
  words.insert(words.begin(), "tool");
  std::ostringstream out, err;
  Reading r;
  ToolArguments args("tool", "usage: tool [-o FILE] NAME\n", static_cast<int>(words.size()),
                     words.data(), out, err);
  while (const auto word = args.Next()) {
    if (*word == "-o") {
      if (const auto value = args.ValueOf(*word)) r.output = *value;
    } else if (ToolArguments::IsOption(*word)) {
      args.Unknown(*word);
    } else {
      args.TakeOperand(r.operand, *word, "one name at a time");
    }
  }
  r.status = args.Ended();
  r.out = out.str();
  r.err = err.str();
  return r;
}

TEST(ToolArguments, AnswersWhatEveryToolAnswersAlike) {
  const std::string version = std::string("tool ") + kProgramVersion + "\n";
  struct Case {
    std::vector<const char*> words;
    std::optional<int> status;
    std::string out, err;
  } cases[] = {
      {{"-o", "f", "name"}, std::nullopt, "", ""},
      {{"--help", "--bogus"}, 0, "usage: tool [-o FILE] NAME\n", ""},
      {{"name", "-h"}, 0, "usage: tool [-o FILE] NAME\n", ""},
      {{"--version"}, 0, version, ""},
      {{"name", "-o"}, 2, "", "tool: -o needs a value (see tool --help)\n"},
      {{"--bogus", "--help"}, 2, "", "tool: unknown option --bogus (see tool --help)\n"},
      {{"a", "b"}, 2, "", "tool: one name at a time\nusage: tool [-o FILE] NAME\n"},
  };
  for (const Case& c : cases) {
    const Reading r = Read(c.words);
    EXPECT_EQ(r.status, c.status) << c.words[0];
    EXPECT_EQ(r.out, c.out) << c.words[0];
    EXPECT_EQ(r.err, c.err) << c.words[0];
  }
}

TEST(ToolArguments, ALoneDashIsAnOperandAndTheValueAfterAnOptionIsNeverOne) {
  Reading r = Read({"-"});
  EXPECT_EQ(r.status, std::nullopt);
  EXPECT_EQ(r.operand, "-");
  r = Read({"-o", "--help", "name"});
  EXPECT_EQ(r.status, std::nullopt);
  EXPECT_EQ(r.output, "--help");
  EXPECT_EQ(r.operand, "name");
}

}  // namespace
}  // namespace qelvor
