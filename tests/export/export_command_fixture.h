#pragma once
// A working directory for running qelvor-export's command line: QELVOR.PRO
// (data path empty: the database is beside it), the fixture FL.FIL, and a
// saved log ORL-PBI that each test class writes.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "export/export_command.h"
#include "export/navlog/navlog_command.h"
#include "platform/scratch_dir.h"
#include "shell/configuration.h"
#include "support/program_run.h"

namespace qelvor::exporting {

class ExportCommandFixture : public ::testing::Test {
 protected:
  explicit ExportCommandFixture(const std::string& log) {
    dir.Put("QELVOR.PRO", ConfigurationLine(DefaultConfiguration()));
    dir.Put("FL.FIL", testing::ReadHostFile(testing::SourcePath("tests/fixtures/waypoints/FL.FIL")));
    dir.Put("ORL-PBI", log);
    std::filesystem::current_path(dir.Path());
  }

  /// qelvor-export with `args`; what it printed is in `out` and `err`.
  int Run(std::vector<const char*> args) {
    args.insert(args.begin(), "qelvor-export");
    out.str("");
    err.str("");
    return RunExportCommand(static_cast<int>(args.size()), args.data(), out, err, RunNavlogCommand);
  }

  platform_testing::WorkingDirectoryGuard cwd;
  platform_testing::ScratchDir dir;
  platform_testing::EnvironmentGuard drive{"QELVOR_DRIVE_C", dir.Path().c_str()};
  std::ostringstream out, err;
};

}  // namespace qelvor::exporting
