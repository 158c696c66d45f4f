#pragma once
// The files of a random walk: the fixtures it starts from, what they held
// before, and the check afterwards that a file the program has no business
// writing is byte for byte as it was, and that every file it wrote or made
// reads back cleanly with the reader of its kind.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "disk/flight_log_files.h"
#include "disk/listing_copy.h"
#include "flightplan/plan_file.h"
#include "platform/failure.h"
#include "platform/files/folder_transaction.h"
#include "route/waypoint_files.h"
#include "shell/configuration.h"
#include "shell/fields.h"
#include "support/program_run.h"
#include "weightbalance/aircraft_file.h"

namespace qelvor::walk {

namespace fs = std::filesystem;

/// Every file under `root` by its path relative to it, with its bytes.
inline std::map<std::string, std::string> Snapshot(const std::string& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), root).string()] =
          testing::ReadHostFile(entry.path().string());
  return files;
}

/// The fixtures every walk starts from, in the working directory: settings
/// with the mouse on, the help file, four state files, two aircraft, the
/// flight-plan defaults and a saved log.
inline void InstallFixtures(const std::string& dir) {
  using testing::ReadHostFile;
  using testing::SourcePath;
  Configuration config = testing::TestConfiguration();
  config.mouseFlag = "Y";
  testing::WriteHostFile(dir + "/QELVOR.PRO", ConfigurationLine(config));
  for (const char* name : {"data/QELVOR.HLP", "tests/fixtures/waypoints/FL.FIL",
                           "tests/fixtures/waypoints/GA.FIL", "data/waypoints/DE.FIL",
                           "data/waypoints/RI.FIL", "tests/walk/fixtures/AC.DAT",
                           "tests/walk/fixtures/PLAN.DAT", "tests/walk/fixtures/ORL-PBI"})
    testing::WriteHostFile(dir + "/" + fs::path(name).filename().string(),
                           ReadHostFile(SourcePath(name)));
}

/// The kinds of file the programs write, each with the check of its reader.
enum class Kind { Configuration, StateFile, ListingCopy, Plan, Log, Aircraft, Printer, Other };

inline Kind KindOf(const std::string& path) {
  // Files the setup program writes into a program directory count as its.
  const std::string name = fs::path(path).filename().string();
  if (name == "QELVOR.PRO") return Kind::Configuration;
  if (name == kListingCopyName) return Kind::ListingCopy;
  if (name == kPlanFileName) return Kind::Plan;
  if (name == kAircraftFile) return Kind::Aircraft;
  if (name == "LPT1.PRN") return Kind::Printer;
  if (name.size() > 4 && name.ends_with(".FIL")) return Kind::StateFile;
  if (name.find('.') == std::string::npos && path.find('/') == std::string::npos) return Kind::Log;
  return Kind::Other;
}

/// The error number the reader of the file's kind fails with on it, 0 when
/// it reads cleanly; -1 when the content is not of its kind at all. The
/// readers open the file in the current directory, made its directory.
inline int ReadBack(const std::string& root, const std::string& path, const std::string& bytes) {
  const std::string name = fs::path(path).filename().string();
  DosFiles files(std::map<char, std::string>{{'C', root}},
                 (fs::path(root) / path).parent_path().string());
  try {
    switch (KindOf(name)) {
      case Kind::Configuration: {
        Configuration config;  // the file is there: false would be a fault
        return ReadConfigurationFile(files, config) ? 0 : -1;
      }
      case Kind::StateFile: {
        FieldReader reader(bytes);
        while (!reader.AtEnd()) ReadWaypointRecord(reader);
        return 0;
      }
      case Kind::ListingCopy: return bytes.size() % kListingRecordLength == 0 ? 0 : -1;
      case Kind::Plan: {
        FlightPlanRecord plan;
        LoadPlanFile(files, plan);
        return 0;
      }
      case Kind::Log: {
        RouteTables route;
        RetrieveFlightLog(files, name, route);
        return 0;
      }
      case Kind::Aircraft: {
        if (bytes.size() % kAircraftRecordLength != 0) return -1;
        for (const AircraftRecord& r : ReadSlotList(files))
          for (float AircraftRecord::*number : kAircraftNumbers)
            if (!std::isfinite(r.*number)) return -1;
        return 0;
      }
      case Kind::Printer: return 0;
      case Kind::Other: return -1;
    }
  } catch (const Failure& failure) {
    return failure.errorNumber;
  }
  return -1;
}

/// Checks the files after a walk against what they held before: the kinds
/// the program may write are read back when they changed or are new (a
/// saved log may also be gone: the pilot deletes logs); every other file
/// is as it was.
inline void CheckFiles(const std::string& root, const std::map<std::string, std::string>& before,
                       const std::map<std::string, std::string>& after,
                       const std::vector<Kind>& writable) {
  const auto mayWrite = [&](const std::string& name) {
    return std::find(writable.begin(), writable.end(), KindOf(name)) != writable.end();
  };
  for (const auto& [name, bytes] : before) {
    const auto now = after.find(name);
    if (now == after.end()) {
      EXPECT_TRUE(KindOf(name) == Kind::Log && mayWrite(name)) << name << " is gone";
    } else if (now->second != bytes) {
      EXPECT_TRUE(mayWrite(name)) << name << " was changed";
      EXPECT_EQ(ReadBack(root, name, now->second), 0) << name << " does not read back";
    }
  }
  for (const auto& [name, bytes] : after) {
    if (before.contains(name)) continue;
    // The empty lock file a write to the database takes its lock on.
    if (name == kFolderLockName && bytes.empty()) continue;
    EXPECT_TRUE(mayWrite(name)) << name << " was made";
    EXPECT_EQ(ReadBack(root, name, bytes), 0) << name << " does not read back";
  }
}

}  // namespace qelvor::walk
