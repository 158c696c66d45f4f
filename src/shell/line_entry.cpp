#include "shell/line_entry.h"

#include "shell/numbers.h"
#include "shell/windows.h"

namespace qelvor {
namespace {

// Longest line the entry takes; keys typed beyond it are ignored.
constexpr std::size_t kMaxLine = 255;

template <typename Parse>
auto EnterItem(Shell& shell, const std::string& prompt, Parse parse) {
  for (;;) {
    shell.screen().Print(prompt);
    if (auto value = parse(ReadTypedLine(shell))) return *value;
    shell.screen().PrintLine("Redo from start");
  }
}

}  // namespace

std::string ReadTypedLine(Shell& shell) {
  Screen& screen = shell.screen();
  Console& console = shell.console();
  const int startRow = screen.CursorRow();
  const int startColumn = screen.CursorColumn();
  std::string line;
  screen.ShowCursor(true);
  for (;;) {
    std::string key = console.ReadKey();
    if (key.empty()) {
      console.WaitForInput(std::chrono::microseconds(-1));
      continue;
    }
    if (key == "\r") break;
    if (key == "\b" || key == "\x1b") {
      // Backspace takes one character back, Esc the whole line.
      const std::size_t keep = key == "\b" && !line.empty() ? line.size() - 1 : 0;
      const std::size_t erase = line.size() - keep;
      line.resize(keep);
      const int offset = startColumn - 1 + static_cast<int>(keep);
      screen.Locate(startRow + offset / kScreenColumns, offset % kScreenColumns + 1);
      const int saveRow = screen.CursorRow();
      const int saveColumn = screen.CursorColumn();
      screen.Print(std::string(erase, ' '));
      screen.Locate(saveRow, saveColumn);
      continue;
    }
    if (key.size() != 1 || static_cast<unsigned char>(key[0]) < 32) continue;
    if (line.size() >= kMaxLine) continue;
    line += key;
    screen.Print(key);
  }
  screen.ShowCursor(false);
  screen.NewLine();
  return line;
}

float EnterNumber(Shell& shell, const std::string& prompt) {
  return EnterItem(shell, prompt,
                   [](const std::string& typed) { return numbers::ParseNumberItem(typed); });
}

std::string EnterText(Shell& shell, const std::string& prompt) {
  return EnterItem(shell, prompt,
                   [](const std::string& typed) { return numbers::ParseTextItem(typed); });
}

std::string EnterLine(Shell& shell, const std::string& prompt) {
  shell.screen().Print(prompt);
  return ReadTypedLine(shell);
}

void EnterFiguresWindow(Shell& shell, std::string_view heading,
                        std::span<const FigureQuestion> questions, std::string_view note) {
  shell.MenuHighlightColors();
  OpenConfiguredWindow(shell, 8, 10, 72, 21);
  shell.WriteAt(11, 12, std::string(heading));
  shell.MenuTextColors();
  int row = 13;
  for (const FigureQuestion& question : questions) {
    shell.WriteAt(row, 10, question.text);
    row += 2;
  }
  shell.MenuHighlightColors();
  shell.WriteAt(19, 12, std::string(note));
  row = 13;
  for (const FigureQuestion& question : questions) {
    shell.screen().Locate(row, 58);
    *question.answer = EnterNumber(shell);
    row += 2;
  }
}

}  // namespace qelvor
