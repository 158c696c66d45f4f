// PLAN.DAT as the tools read it: whatever stands in its place that cannot
// be its eight fields is one line and status 1 at once, never a hang, never
// taken for a missing file.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "export/export_command_fixture.h"
#include "platform/scratch_dir.h"

namespace qelvor::exporting {
namespace {

// Orlando Executive to Melbourne, one leg, as the disk menu saves it.
constexpr const char* kOneLeg = " 2 ,ORL,FL,MLB,FL, 110 , 50 , 30 , 4.3 ,,, 117 , 50 , .3 , 4.3 , 120 ,?\r\n";

class PlanFileInput : public ExportCommandFixture {
 protected:
  PlanFileInput() : ExportCommandFixture(kOneLeg) {}
};

TEST_F(PlanFileInput, AnythingButASmallRegularFileIsOneLineAndStatus1) {
  const std::string plan = dir / "PLAN.DAT";
  const struct {
    const char* what;
    void (*make)(const std::string& plan);
  } kInputs[] = {
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
      {"1 MB", [](const std::string& p) {
         testing::WriteHostFile(p, "IFR,N1,C172,WHITE,J DOE,1,ADDR,KORL" + std::string(1 << 20, ' '));
       }},
  };
  const std::vector<std::vector<const char*>> kCommands = {
      {"--icao", "ORL-PBI", "--time", "1400", "--equipment", "S", "-o", "out.txt"},
      {"--navlog", "-o", "out.txt", "ORL-PBI"},
  };
  for (const auto& input : kInputs) {
    for (const auto& command : kCommands) {
      SCOPED_TRACE(std::string(input.what) + " " + command[0]);
      std::filesystem::remove(plan);
      input.make(plan);
      const platform_testing::ChildResult result = platform_testing::RunInChild([&] {
        ::alarm(10);
        const int status = Run(command);
        return std::to_string(status) + " " + err.str();
      });
      EXPECT_EQ(result.ended, "exit 0") << result.output;
      const std::string& said = result.output;
      EXPECT_EQ(said.substr(0, 2), "1 ") << said;
      EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
      EXPECT_NE(said.find("PLAN.DAT"), std::string::npos) << said;
      EXPECT_FALSE(dir.Has("out.txt"));
    }
  }
}

}  // namespace
}  // namespace qelvor::exporting
