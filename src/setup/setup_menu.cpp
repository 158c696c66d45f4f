#include "setup/setup_menu.h"

#include <array>
#include <cctype>

#include "platform/files/dos_files.h"
#include "shell/input.h"
#include "shell/line_entry.h"
#include "shell/menu_table.h"
#include "shell/start_up.h"
#include "shell/windows.h"

namespace qelvor {
namespace {

constexpr std::array<MenuItem<SetupPlace>, 5> kSetupMenu{{
    {"P", 13, SetupPlace::ColorMenu},
    {"M", 14, SetupPlace::MouseQuestion},
    {"D", 15, SetupPlace::DriveScreen},
    {"S", 16, SetupPlace::SaveAndExit},
    {"EX\x1b", 17, SetupPlace::ExitQuestion},
}};

std::string UpperCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

SetupPlace StartSetup(SetupProgram& program) {
  // Fields a short file does not hold keep their defaults.
  program.state.config = DefaultConfiguration();
  ReadConfigurationFile(program.io.files, program.state.config);
  RemoveWriteLeftovers(program.io.files, program.state.config);
  return SetupPlace::SetupMenu;
}

SetupPlace SetupMenu(SetupProgram& program) {
  Shell& shell = program.shell;
  shell.TextColors();
  shell.screen().Clear();
  shell.WriteAt(5, 31, "QELVOR VERSION 3.0");
  shell.WriteAt(7, 30, "INSTALLATION PROGRAM");
  shell.HighlightColors();
  DrawBox(shell, 25, 55, 10, 20);
  shell.TextColors();
  shell.WriteAt(13, 30, "<P>rogram Colors");
  shell.WriteAt(14, 30, "<M>ouse Support");
  shell.WriteAt(15, 30, "<D>efault Drive/Dir");
  shell.WriteAt(16, 30, "<S>ave and Exit");
  shell.WriteAt(17, 30, "<E>xit - No Save ");
  return WaitForChoice<SetupPlace>(shell, kSetupMenu);
}

SetupPlace MouseQuestion(SetupProgram& program) {
  Shell& shell = program.shell;
  shell.TextColors();
  shell.screen().Clear();
  shell.WriteAt(10, 10, "Do you want to use a mouse with QELVOR? <Y>es or <N>o >");
  shell.HighlightColors();
  shell.screen().Locate(10, 66);
  // Item entry keeps commas out of a field of the comma-separated file.
  const std::string answer = EnterText(shell);
  shell.TextColors();
  program.state.config.mouseFlag = UpperCased(answer);
  return SetupPlace::SetupMenu;
}

SetupPlace SaveAndExit(SetupProgram& program) {
  WriteConfigurationFile(program.io.files, program.state.config);
  return SetupPlace::ExitQuestion;
}

SetupPlace ExitQuestion(SetupProgram& program) {
  Shell& shell = program.shell;
  shell.HighlightColors();
  shell.WriteAt(23, 23, "Exit Qelvor Install <Y>es or <N>o");
  // A click left of column 50 on the question's row is yes; a pointer only
  // resting there is not.
  static constexpr MenuItem<SetupPlace> kYes[] = {{"Y", {23, 1, 49, true}, SetupPlace::Stop}};
  return WaitForAnswer<SetupPlace>(shell, kYes, SetupPlace::SetupMenu);
}

}  // namespace qelvor
