#include "disk/disk_menu.h"

#include "disk/flight_log_screens.h"
#include "disk/waypoint_listing.h"
#include "disk/waypoint_sort.h"
#include "shell/help_viewer.h"
#include "shell/input.h"
#include "shell/line_entry.h"
#include "shell/menu_table.h"
#include "shell/windows.h"

namespace qelvor {
namespace {

enum class Choice { Listing, Retrieve, Save, Sort, Defaults, Setup, Shell, MainMenu, Help };

constexpr MenuItem<Choice> kDiskMenu[] = {
    {"1V", 13, Choice::Listing},  {"2R", 14, Choice::Retrieve}, {"3S", 15, Choice::Save},
    {"4W", 16, Choice::Sort},     {"5D", 17, Choice::Defaults}, {"6P", 18, Choice::Setup},
    {"7E", 19, Choice::Shell},    {"8\x1b", 20, Choice::MainMenu}, {"?/", 22, Choice::Help},
};

constexpr const char* kItems[] = {
    "   [1]  <V>iew Waypoints in Database",   "   [2]  <R>etrieve/Delete a Flight Log",
    "   [3]  <S>ave Flight Log to Disk",      "   [4]  Sort <W>aypoints in Database",
    "   [5]  Enter <D>efaults for Flight Plan", "   [6]  <P>rogram Setup and Colors",
    "   [7]  <E>XIT to DOS and Return",       "   [8]  Return to Main Menu <ESC>"};

void DrawDiskMenu(Shell& shell) {
  DrawMenu(shell, {{11, 21, "      D I S K  O P E R A T I O N S      "}}, 13, 21, kItems);
}

}  // namespace

DiskStep DiskMenu(DiskSession& s) {
  s.sectionKey = SectionKey::DiskMenu;
  Shell& shell = s.shell;
  DrawDiskMenu(shell);
  switch (WaitForMenuChoice<Choice>(shell, kDiskMenu, Choice::Help)) {
    case Choice::Listing: return WaypointListing(s);
    case Choice::Retrieve: return RetrieveOrDeleteLog(s);
    case Choice::Save: return SaveFlightLogScreen(s);
    case Choice::Sort: return DiskStep::SortDatabase;
    case Choice::Defaults: return DiskStep::FlightPlanDefaults;
    case Choice::Setup: return DiskStep::SetupProgram;
    case Choice::Shell: return DiskStep::CommandShell;
    case Choice::MainMenu: return DiskStep::MainMenuWindow;
    case Choice::Help:
      ShowHelp(shell, kDiskHelpFirstScreenEnd, kDiskHelpLast);
      return DiskStep::DiskMenu;
  }
  return DiskStep::DiskMenu;
}

DiskStep SortDatabase(DiskSession& s) {
  s.sectionKey = SectionKey::SortDbase;
  Shell& shell = s.shell;
  Screen& screen = shell.screen();
  shell.TextColors();
  screen.Clear();
  shell.WriteAt(5, 17, "Enter the two letter abbreviation for the State");
  shell.WriteAt(6, 20, "File that you wish to alphabetically Sort");
  shell.WriteAt(8, 30, "State or <Q>uit  > ");
  shell.HighlightColors();
  screen.Locate(8, 50);
  const std::string state = EnterText(shell);
  if (state == "Q" || state == "q") return DiskStep::MainMenuFull;
  shell.WriteAt(10, 23, "Sorting waypoints in the file " + state + ".FIL");
  screen.SetColor(31, shell.config.backgroundColor);
  shell.WriteAt(15, 34, "* Please Wait *");
  shell.TextColors();
  shell.console().Present();
  SortStateFile(shell.io.files, s.dataPath, state, s.listingCopyOf);
  shell.WriteAt(15, 32, "* Sort Complete *");
  shell.WriteAt(17, 31, "Any key to continue");
  WaitAnyKey(shell);
  screen.Clear();
  return DiskStep::DiskMenu;
}

}  // namespace qelvor
