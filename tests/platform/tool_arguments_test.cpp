#include "platform/tool_arguments.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/command_line.h"

namespace qelvor {
namespace {

// A tool with one option taking a file name (-o or --output), a flag
// (--flag) and one operand, read as the tools read theirs.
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
    if (*word == "-o" || *word == "--output") {
      if (const auto value = args.PathOf(*word)) r.output = *value;
    } else if (*word == "--flag") {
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

TEST(ToolArguments, TheEqualsFormAndWhatIsShownOfAWrongWord) {
  struct Case {
    std::vector<const char*> words;
    std::optional<int> status;
    std::string output, err;
  } cases[] = {
      {{"--output=f.pdf", "name"}, std::nullopt, "f.pdf", ""},
      {{"--output=a=b", "name"}, std::nullopt, "a=b", ""},
      {{"--output=", "name"}, 2, "", "tool: --output needs a file name; an empty one names none\n"},
      {{"-o", "", "name"}, 2, "", "tool: -o needs a file name; an empty one names none\n"},
      {{"name", "--flag=yes"}, 2, "", "tool: --flag takes no value (see tool --help)\n"},
      {{"--bogus=1"}, 2, "", "tool: unknown option --bogus (see tool --help)\n"},
      // One line whatever the word holds: control bytes and bytes that are
      // no UTF-8 escaped, a valid letter kept.
      {{"--b\nad\t\x1b\xff\xc3\xa9"}, 2, "",
       "tool: unknown option --b\\nad\\t\\x1B\\xFF\xc3\xa9 (see tool --help)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[0]);
    const Reading r = Read(c.words);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.output, c.output);
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace
}  // namespace qelvor
