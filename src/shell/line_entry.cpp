#include "shell/line_entry.h"

#include <algorithm>
#include <vector>

#include "shell/numbers.h"
#include "shell/windows.h"

namespace qelvor {
namespace {

// Longest line the entry takes, whatever its room.
constexpr std::size_t kMaxLine = 255;

constexpr std::string_view kRedo = "Redo from start";

template <typename Parse>
auto EnterItem(Shell& shell, const std::string& prompt, Parse parse) {
  for (;;) {
    shell.screen().Print(prompt);
    if (auto value = parse(ReadTypedLine(shell))) return *value;
    shell.screen().PrintLine(kRedo);
  }
}

// The in-place form of EnterItem: the refused answer's cells blanked, the
// notice beside the field, the same cells asked again.
template <typename Parse>
auto EnterItemAt(Shell& shell, const EntryPlace& place, std::string_view prompt, Parse parse) {
  Screen& screen = shell.screen();
  const int column = place.column + static_cast<int>(prompt.size());
  const int room = place.room == kRestOfRow ? kScreenColumns - column + 1 : place.room;
  screen.PrintAt(place.row, place.column, prompt);
  // What the field shows before the entry (a default typed over) comes
  // back when an answer is refused.
  std::vector<Cell> shown;
  for (int c = column; c < column + room; ++c) shown.push_back(screen.At(place.row, c));
  bool redoShown = false;
  for (;;) {
    screen.Locate(place.row, column);
    auto value = parse(ReadTypedLine(shell, room));
    if (value) {
      if (redoShown) shell.WriteAt(place.redoRow, place.redoColumn, std::string(kRedo.size(), ' '));
      screen.Locate(place.row + 1, 1);
      return *value;
    }
    for (int c = 0; c < room; ++c) {
      const Cell& cell = shown[static_cast<std::size_t>(c)];
      screen.PutCell(place.row, column + c, cell.ch, cell.attr);
    }
    shell.WriteAt(place.redoRow, place.redoColumn, std::string(kRedo));
    redoShown = true;
  }
}

}  // namespace

std::string ReadTypedLine(Shell& shell, int room) {
  Screen& screen = shell.screen();
  Console& console = shell.console();
  const int startRow = screen.CursorRow();
  const int startColumn = screen.CursorColumn();
  const int fits = kScreenColumns - startColumn + 1;
  const auto cells = static_cast<std::size_t>(room == kRestOfRow ? fits : std::min(room, fits));
  std::string line;
  bool refusing = false;  // the beep of a refused run has sounded
  bool scrolled = false;  // the field shows the line's end, not its start
  // A line longer than its field shows its end and the cursor after it;
  // one that fits is echoed as typed, over whatever the field showed.
  const auto show = [&](std::size_t erase) {
    if (line.size() >= cells || scrolled) {
      const std::size_t shown = std::min(line.size(), cells - 1);
      std::string text = line.substr(line.size() - shown);
      text.resize(cells, ' ');
      screen.PrintAt(startRow, startColumn, text);
      scrolled = line.size() >= cells;
      screen.Locate(startRow, startColumn + static_cast<int>(shown));
      return;
    }
    const int column = startColumn + static_cast<int>(line.size());
    screen.PrintAt(startRow, column, std::string(erase, ' '));
    screen.Locate(startRow, column);
  };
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
      const std::size_t erase = std::min(line.size() - keep, cells);
      line.resize(keep);
      show(erase);
      refusing = false;
      continue;
    }
    if (key.size() != 1 || static_cast<unsigned char>(key[0]) < 32) continue;
    if (line.size() >= kMaxLine) {
      // Nothing typed past what the entry takes goes without the user
      // hearing it.
      if (!refusing) console.Beep();
      refusing = true;
      continue;
    }
    line += key;
    if (line.size() < cells && !scrolled) {
      screen.Print(key);
    } else {
      show(0);
    }
  }
  screen.ShowCursor(false);
  screen.Locate(startRow, 1);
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

float EnterNumberAt(Shell& shell, const EntryPlace& place, std::string_view prompt,
                    bool (*fits)(float)) {
  return EnterItemAt(shell, place, prompt, [fits](const std::string& typed) {
    std::optional<float> value = numbers::ParseNumberItem(typed);
    if (value && fits && !fits(*value)) value.reset();
    return value;
  });
}

std::string EnterTextAt(Shell& shell, const EntryPlace& place, std::string_view prompt) {
  return EnterItemAt(shell, place, prompt,
                     [](const std::string& typed) { return numbers::ParseTextItem(typed); });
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
    // Columns 58 to 71: the cells between the question and the frame.
    *question.answer = EnterNumberAt(shell, {row, 58, 14, 20, 12});
    row += 2;
  }
}

}  // namespace qelvor
