#include "setup/setup_sections.h"

#include "platform/failure.h"
#include "setup/color_screens.h"
#include "setup/drive_screen.h"
#include "setup/setup_menu.h"
#include "shell/driver.h"

namespace qelvor {

SetupPlace RunSetupSection(SetupProgram& program, SetupPlace place) {
  switch (place) {
    case SetupPlace::Start: return StartSetup(program);
    case SetupPlace::SetupMenu: return SetupMenu(program);
    case SetupPlace::ColorMenu: return ColorMenu(program);
    case SetupPlace::UserColors: return UserColors(program);
    case SetupPlace::MouseQuestion: return MouseQuestion(program);
    case SetupPlace::DriveScreen: return DriveScreen(program);
    case SetupPlace::SaveAndExit: return SaveAndExit(program);
    case SetupPlace::ExitQuestion: return ExitQuestion(program);
    case SetupPlace::DirectoryFailure: return DirectoryFailure(program);
    case SetupPlace::Stop: break;
  }
  return SetupPlace::Stop;
}

void RunSetupSections(SetupProgram& program, SetupPlace first) {
  RunPlaces<SetupPlace>(
      program.shell, first,
      [&program](SetupPlace place) {
        try {
          return RunSetupSection(program, place);
        } catch (const Failure& failure) {
          // Remembered for the failure screen of the directory step.
          program.state.lastErrorNumber = failure.errorNumber;
          throw;
        }
      },
      [] { return SetupPlace::SetupMenu; },
      [](SetupPlace place) { return place == SetupPlace::Stop; });
}

void RunSetup(Platform& platform) {
  SetupProgram program(platform);
  RunSetupSections(program, SetupPlace::Start);
}

}  // namespace qelvor
