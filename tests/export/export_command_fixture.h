#pragma once
// A working directory for running qelvor-export's command line: QELVOR.PRO
// (data path empty: the database is beside it), the fixture FL.FIL, and a
// saved log ORL-PBI that each test class writes.

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "export/export_command.h"
#include "export/navlog/navlog_command.h"
#include "platform/scratch_dir.h"
#include "shell/configuration.h"
#include "shell/fields.h"
#include "support/program_run.h"

namespace qelvor::exporting {

/// One saved-log line as the disk menu writes it: 17 fields a leg, 20
/// minutes and 3 gallons, 120 kt.
inline std::string SavedLogLine(float count, const char* from, const char* fromState,
                                const char* to, const char* toState, float tc, float dist,
                                float mc) {
  FieldWriter w;
  w.Number(count);
  w.Text(from);
  w.Text(fromState);
  w.Text(to);
  w.Text(toState);
  for (float v : {tc, dist, 20.0f, 3.0f}) w.Number(v);
  w.Text("");
  w.Text("");
  for (float v : {mc, dist, 20.0f, 3.0f, 120.0f}) w.Number(v);
  w.Text("?");
  w.EndLine();
  return w.Bytes();
}

/// Tomorrow in UTC as YYMMDD: a date of flight that is neither past nor
/// more than 120 hours ahead for any off-block time.
inline std::string TomorrowUtc() {
  const std::time_t tomorrow = std::time(nullptr) + 24 * 60 * 60;
  std::tm utc{};
  gmtime_r(&tomorrow, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%02d%02d%02d", utc.tm_year % 100, utc.tm_mon + 1, utc.tm_mday);
  return text;
}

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
  // A day the fixtures' cycle 2026-09-03 is in force, whatever the clock
  // says; a test of an expired database sets its own.
  platform_testing::EnvironmentGuard today{"QELVOR_TODAY", "2026-09-10"};
  std::ostringstream out, err;
};

}  // namespace qelvor::exporting
