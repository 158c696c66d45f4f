#include "install/pilot_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files/folder_transaction.h"
#include "platform/scratch_dir.h"

namespace qelvor::install {
namespace {

using platform_testing::DiskWithRoom;
using platform_testing::ScratchDir;

EnvironmentLookup Environment(const std::map<std::string, std::string>& variables) {
  return [variables](const char* name) -> const char* {
    const auto it = variables.find(name);
    return it == variables.end() ? nullptr : it->second.c_str();
  };
}

TEST(PilotFolder, FollowsXdgDataHomeThenHome) {
  struct Case {
    std::map<std::string, std::string> variables;
    std::string folder;
  };
  const Case cases[] = {
      {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/pilot"}}, "/data/qelvor"},
      {{{"HOME", "/home/pilot"}}, "/home/pilot/.local/share/qelvor"},
      {{{"HOME", "/home/pilot/"}}, "/home/pilot/.local/share/qelvor"},
      // A relative or empty XDG_DATA_HOME is ignored, as the base directory
      // rules say.
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/pilot"}}, "/home/pilot/.local/share/qelvor"},
      {{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/pilot"}}, "/home/pilot/.local/share/qelvor"},
      {{{"HOME", "pilot"}}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PilotFolder(Environment(c.variables)), c.folder) << c.folder;
  }
}

TEST(PilotFolder, OnlyOutsidePreparedDirectories) {
  ScratchDir tmp;
  tmp.MakeDirs("plain");
  tmp.MakeDirs("own");
  tmp.Put("own/qelvor.pro", "7,1,15,11,1,14,4,3,Y,D:,,C:,\\");
  tmp.MakeDirs("odd/QELVOR.PRO");  // a directory of that name is no configuration
  tmp.MakeDirs("share/qelvor/waypoints");
  tmp.Put("share/qelvor/QELVOR.PRO", "7,1,15,11,1,14,4,3,Y,D:,,C:,\\");
  for (const char* folder : {"xdg/qelvor/WAYPOINTS", "xdg/qelvor2"}) {
    tmp.MakeDirs(folder);
  }
  tmp.Put("xdg/qelvor/QELVOR.PRO", "7,1,15,11,1,14,4,3,Y,D:,,C:,\\");
  tmp.Put("xdg/qelvor2/QELVOR.PRO", "7,1,15,11,1,14,4,3,Y,D:,,C:,\\");
  struct Case {
    const char* what;
    std::map<std::string, std::string> variables;
    const char* directory;
    bool usesPilotFolder;
  };
  const Case cases[] = {
      {"nothing prepared", {}, "plain", true},
      {"its own configuration, any case", {}, "own", false},
      {"a directory named like the configuration", {}, "odd", true},
      {"drive C: mapped", {{"QELVOR_DRIVE_C", "/tmp"}}, "plain", false},
      {"drive Z: mapped", {{"QELVOR_DRIVE_Z", "/tmp"}}, "plain", false},
      {"an empty mapping maps nothing", {{"QELVOR_DRIVE_D", ""}}, "plain", true},
      {"other variables", {{"QELVOR_PRINTER", "/tmp/p"}}, "plain", true},
      {"the pilot's folder itself", {{"XDG_DATA_HOME", tmp / "xdg"}}, "xdg/qelvor", true},
      {"within the pilot's folder", {{"XDG_DATA_HOME", tmp / "xdg"}}, "xdg/qelvor/WAYPOINTS", true},
      {"the pilot's folder with a drive mapped",
       {{"XDG_DATA_HOME", tmp / "xdg"}, {"QELVOR_DRIVE_C", "/tmp"}}, "xdg/qelvor", false},
      {"a folder beside it", {{"XDG_DATA_HOME", tmp / "xdg"}}, "xdg/qelvor2", false},
      // The installed files hold the starting QELVOR.PRO; nothing is saved there.
      {"the installed data folder", {}, "share/qelvor", true},
      {"within the installed data folder", {}, "share/qelvor/waypoints", true},
      {"the installed folder with a drive mapped", {{"QELVOR_DRIVE_C", "/tmp"}}, "share/qelvor",
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UsesPilotFolder(Environment(c.variables), tmp / c.directory, tmp / "share/qelvor"),
              c.usesPilotFolder)
        << c.what;
  }
}

// The shipped folder as installed: configuration, help file, two states.
class PreparePilotFolderTest : public ::testing::Test {
 protected:
  PreparePilotFolderTest() {
    tmp.MakeDirs("share/waypoints");
    tmp.Put("share/QELVOR.PRO", "7,1,15,11,1,14,4,3,Y,D:,,C:,\\");
    tmp.Put("share/QELVOR.HLP", std::string(9600, 'h'));
    tmp.Put("share/waypoints/FL.FIL", "ORL,ORLANDO EXEC,28,32.73,81,19.97,-7,\r\n");
    tmp.Put("share/waypoints/GA.FIL", "ATL,HARTSFIELD,33,38.22,84,25.62,-5,\r\n");
    tmp.Put("share/waypoints/README", "not a state file");
  }

  void Prepare(const WriteFunction& write = SystemWrite()) {
    PreparePilotFolder(tmp / "share", pilot, write);
  }

  std::vector<std::string> Entries(const std::string& relative) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(tmp / relative)) {
      // The copy's lock file is the renewal's own, kept for good.
      if (entry.path().filename() == kFolderLockName) continue;
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  ScratchDir tmp;
  std::string pilot = tmp / "home/.local/share/qelvor";
};

TEST_F(PreparePilotFolderTest, FirstUseCopiesTheStartingFiles) {
  Prepare();
  EXPECT_EQ(Entries("home/.local/share/qelvor"),
            (std::vector<std::string>{"QELVOR.HLP", "QELVOR.PRO", "WAYPOINTS"}));
  EXPECT_EQ(Entries("home/.local/share/qelvor/WAYPOINTS"),
            (std::vector<std::string>{"FL.FIL", "GA.FIL"}));
  EXPECT_EQ(tmp.Get("home/.local/share/qelvor/WAYPOINTS/FL.FIL"), tmp.Get("share/waypoints/FL.FIL"));
  EXPECT_EQ(tmp.Get("home/.local/share/qelvor/QELVOR.PRO"), tmp.Get("share/QELVOR.PRO"));
  EXPECT_EQ(DatabaseFolder(pilot), pilot + "/WAYPOINTS");
}

TEST_F(PreparePilotFolderTest, LaterStartsKeepWhatThePilotChanged) {
  Prepare();
  const std::string saved = tmp.Get("share/waypoints/FL.FIL") + "MYFLD,MY FIELD,28,1,81,1,-7,\r\n";
  tmp.Put("home/.local/share/qelvor/WAYPOINTS/FL.FIL", saved);
  tmp.Put("home/.local/share/qelvor/QELVOR.PRO", "1,2,3,4,5,6,7,8,N,D:,,C:,\\");
  tmp.Put("home/.local/share/qelvor/ORL-TPA", "a saved log");
  std::filesystem::remove(tmp / "home/.local/share/qelvor/WAYPOINTS/GA.FIL");
  tmp.Put("home/.local/share/qelvor/QELVOR.HLP", "an older help file");
  Prepare();
  EXPECT_EQ(tmp.Get("home/.local/share/qelvor/WAYPOINTS/FL.FIL"), saved);
  EXPECT_EQ(tmp.Get("home/.local/share/qelvor/QELVOR.PRO"), "1,2,3,4,5,6,7,8,N,D:,,C:,\\");
  EXPECT_EQ(tmp.Get("home/.local/share/qelvor/ORL-TPA"), "a saved log");
  // A state file gone is the shipped one again; the help file follows the
  // installed one.
  EXPECT_EQ(tmp.Get("home/.local/share/qelvor/WAYPOINTS/GA.FIL"), tmp.Get("share/waypoints/GA.FIL"));
  EXPECT_EQ(tmp.Get("home/.local/share/qelvor/QELVOR.HLP"), tmp.Get("share/QELVOR.HLP"));
}

TEST_F(PreparePilotFolderTest, ARenewedHelpFileKeepsItsModeAndItsLink) {
  // The help file a pilot keeps elsewhere, linked in, with a mode of their
  // choosing: renewing it writes the file the link names, mode kept.
  tmp.MakeDirs("home/.local/share/qelvor");
  tmp.MakeDirs("mine");
  tmp.Put("mine/help", "an older help file");
  std::filesystem::permissions(tmp / "mine/help", std::filesystem::perms(0600));
  std::filesystem::create_symlink(tmp / "mine/help", tmp / "home/.local/share/qelvor/QELVOR.HLP");
  Prepare();
  EXPECT_TRUE(std::filesystem::is_symlink(tmp / "home/.local/share/qelvor/QELVOR.HLP"));
  EXPECT_TRUE(tmp.Get("mine/help") == tmp.Get("share/QELVOR.HLP")) << "the linked file not renewed";
  EXPECT_EQ(std::filesystem::status(tmp / "mine/help").permissions(),
            std::filesystem::perms(0600));
}

TEST_F(PreparePilotFolderTest, NamesInAnyCaseCountAsThere) {
  tmp.MakeDirs("home/.local/share/qelvor/WAYPOINTS");
  tmp.Put("home/.local/share/qelvor/qelvor.pro", "1,2,3,4,5,6,7,8,N,D:,,C:,\\");
  tmp.Put("home/.local/share/qelvor/WAYPOINTS/fl.fil", "mine");
  Prepare();
  EXPECT_EQ(Entries("home/.local/share/qelvor"),
            (std::vector<std::string>{"QELVOR.HLP", "WAYPOINTS", "qelvor.pro"}));
  EXPECT_EQ(Entries("home/.local/share/qelvor/WAYPOINTS"),
            (std::vector<std::string>{"GA.FIL", "fl.fil"}));
  EXPECT_EQ(tmp.Get("home/.local/share/qelvor/WAYPOINTS/fl.fil"), "mine");
}

TEST_F(PreparePilotFolderTest, AFullDiskLeavesNoHalfFileAndTheNextStartCompletes) {
  // Room for the configuration and part of the help file.
  EXPECT_THROW(Prepare(DiskWithRoom(100)), std::runtime_error);
  EXPECT_EQ(Entries("home/.local/share/qelvor"),
            (std::vector<std::string>{"QELVOR.PRO", "WAYPOINTS"}));
  EXPECT_TRUE(Entries("home/.local/share/qelvor/WAYPOINTS").empty());
  Prepare();
  EXPECT_EQ(tmp.Get("home/.local/share/qelvor/QELVOR.HLP"), tmp.Get("share/QELVOR.HLP"));
  EXPECT_EQ(Entries("home/.local/share/qelvor/WAYPOINTS"),
            (std::vector<std::string>{"FL.FIL", "GA.FIL"}));
}

TEST_F(PreparePilotFolderTest, FailuresNameWhatCouldNotBeMade) {
  tmp.MakeDirs("home/.local/share/qelvor");
  tmp.Put("home/.local/share/qelvor/WAYPOINTS", "a file where the database copy goes");
  try {
    Prepare();
    FAIL() << "a file in the way of the database copy was not reported";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(pilot + "/WAYPOINTS"), std::string::npos) << e.what();
  }
}

TEST_F(PreparePilotFolderTest, RefusesToWorkInTheInstalledFilesThemselves) {
  // An install under ~/.local puts the shipped files where the pilot's
  // folder is: working there would have the next install replace the
  // pilot's waypoints.
  EXPECT_THROW(PreparePilotFolder(tmp / "share", tmp / "share/./"), std::runtime_error);
  EXPECT_EQ(Entries("share"), (std::vector<std::string>{"QELVOR.HLP", "QELVOR.PRO", "waypoints"}));
}

}  // namespace
}  // namespace qelvor::install
