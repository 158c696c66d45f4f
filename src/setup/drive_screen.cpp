#include "setup/drive_screen.h"

#include "platform/failure.h"
#include "platform/files/dos_files.h"
#include "setup/directories.h"
#include "shell/drive_services.h"
#include "shell/error_handler.h"
#include "shell/input.h"
#include "shell/line_entry.h"

namespace qelvor {
namespace {

constexpr const char* kDefaultDataDrive = "D:";
constexpr const char* kDefaultDataDirectory = "";

// Item entry keeps commas out of the fields of the comma-separated file.
std::string AnswerAt(Shell& shell, int row) {
  shell.screen().Locate(row, 65);
  return EnterText(shell);
}

// True when the drive ("D:") names a directory of this machine.
bool DriveIsThere(DosFiles& files, const std::string& drive) {
  try {
    return DirectoryExists(files, drive + "\\");
  } catch (const Failure&) {
    return false;  // not mapped: "not ready"
  }
}

std::string SubdirectoryLine(const std::string& directory, const char* outcome) {
  return "Subdirectory " + directory + " " + outcome;
}

}  // namespace

std::string DriveOf(const std::string& answer) { return answer.substr(0, 1) + ":"; }

SetupPlace DriveScreen(SetupProgram& program) {
  Shell& shell = program.shell;
  DosFiles& files = program.io.files;
  Configuration& config = program.state.config;
  shell.TextColors();
  shell.screen().Clear();
  shell.WriteAt(5, 10, "Enter the drive letter from which QELVOR will be run :");
  shell.WriteAt(7, 10, "Enter the subdirectory from which QELVOR will be run :");
  shell.WriteAt(8, 10, "EXAMPLE :  \\QELVOR     Press <RETURN> for default dir");
  shell.WriteAt(14, 10, "Enter the disk drive for your waypoint database      :");
  shell.WriteAt(15, 10, "Press <ENTER> for the default drive and directory");
  shell.WriteAt(17, 10, "Enter the subdirectory for your waypoint database    :");
  shell.HighlightColors();

  std::string drive = AnswerAt(shell, 5);
  if (drive.empty()) {
    drive = GetCurrentDrive(files);
    shell.WriteAt(5, 65, drive);
  }
  std::string directory = AnswerAt(shell, 7);
  if (directory.empty()) {
    // From the drive current now, whatever letter was typed above.
    directory = "\\" + GetCurrentDirectory(files);
    shell.WriteAt(7, 65, directory);
  }
  config.programDrive = DriveOf(drive);
  config.programDirectory = directory;

  SelectDrive(shell, config.programDrive);
  if (DirectoryExists(files, config.programDrive + config.programDirectory)) {
    if (ChangeDirectory(shell, directory) != 0) return SetupPlace::DirectoryFailure;
    shell.WriteAt(10, 10, SubdirectoryLine(directory, " Verified"));
  } else if (MakeDirectory(files, directory) != 0) {
    shell.WriteAt(10, 10, "Couldn't Make Subdirectory");
  } else {
    shell.WriteAt(10, 10, SubdirectoryLine(directory, " Created"));
  }
  if (ChangeDirectory(shell, directory) != 0) return SetupPlace::DirectoryFailure;
  shell.WriteAt(11, 10, SubdirectoryLine(directory, "Selected"));

  shell.HighlightColors();
  config.dataDrive = DriveOf(AnswerAt(shell, 14));
  if (config.dataDrive == ":") {
    // The default the screen promises is where this layout keeps the
    // database: drive D: where it is mapped (the data folder, run/), as in
    // the starting configuration. Elsewhere, the state files beside the
    // program's own files, D: would name a drive that is not there and
    // stop every lookup; the empty fields find them in the current
    // directory.
    const bool mapped = DriveIsThere(files, kDefaultDataDrive);
    config.dataDrive = mapped ? kDefaultDataDrive : "";
    config.dataDirectory = kDefaultDataDirectory;
    if (mapped) shell.WriteAt(14, 65, config.dataDrive.substr(0, 1));
  } else {
    config.dataDirectory = AnswerAt(shell, 17);
  }
  shell.WriteAt(19, 10, "The drive and directory for your data or waypoint disk is :");
  shell.WriteAt(20, 10, config.dataDrive + config.dataDirectory);
  shell.WriteAt(22, 10, "The Installation information will be saved ");
  shell.WriteAt(23, 10, "to the specified Drive and Directory.");
  PromptContinueOrQuit(shell);
  return SetupPlace::SetupMenu;
}

SetupPlace DirectoryFailure(SetupProgram& program) {
  HandleError(program.shell, program.state.lastErrorNumber);
  return SetupPlace::SetupMenu;
}

}  // namespace qelvor
