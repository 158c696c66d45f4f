#include "shell/error_handler.h"

#include "shell/input.h"
#include "shell/numbers.h"

namespace qelvor {
namespace {

bool IsPrinterError(int n) { return n == 24 || n == 25 || n == 27 || n == 68; }

std::string Padded(int blanks, const char* text) {
  return std::string(static_cast<std::size_t>(blanks), ' ') + text;
}

}  // namespace

std::string ErrorMessage(int n) {
  if (IsPrinterError(n)) return Padded(27, "The printer is not ready. ");
  switch (n) {
    case 11: return Padded(22, "You must supply data for calculations");
    case 53: return Padded(18, "The file you tried to access was not found");
    case 61: return Padded(7, "This disk is full and will not permit the program to write to it. ");
    case 70: return Padded(8, "This disk is write protected.  Please remove the protection.");
    case 71: return Padded(21, "Close the disk drive door and restart.");
    default: return {};
  }
}

void HandleError(Shell& shell, int n) {
  Screen& screen = shell.screen();
  shell.HighlightColors();
  screen.Clear();
  screen.Locate(12, 1);
  if (IsPrinterError(n)) screen.Print(ErrorMessage(n));
  if (n == 62 || n == 64) ShowNotAvailable(shell);
  if (n == 53 || n == 61 || n == 70 || n == 71 || n == 11) {
    screen.Locate(12, 1);
    screen.Print(ErrorMessage(n));
  }
  const std::string number = numbers::PlainNumber(static_cast<float>(n));
  if (shell.program == ProgramKind::Setup) {
    shell.WriteAt(14, 12, "Please consult your documentation to remedy this error." + number);
    WaitAnyKey(shell);
    screen.Clear();
    return;
  }
  shell.WriteAt(14, 12, "Please consult your documentation to remedy this error:" + number);
  if (shell.program == ProgramKind::WeightBalance)
    shell.WriteAt(16, 30, "Any key to continue");
  else
    shell.WriteAt(15, 1, std::string(30, ' ') + "Any Key to Continue");
  WaitAnyKey(shell);
  screen.Clear();
}

}  // namespace qelvor
