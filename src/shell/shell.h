#pragma once
// The handle every shared shell routine works through: the platform, the
// configuration in force and the input state of the running program.

#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "shell/configuration.h"

namespace qelvor {

/// The last wait's result, overwritten by every WaitKey, WaitAnyKey and
/// PauseForKey.
struct InputState {
  std::string key;
  std::int16_t pointerRow = 0;
  std::int16_t pointerColumn = 0;
  std::int16_t leftButton = 0;
  std::int16_t rightButton = 0;
  std::int16_t mousePresent = 0;
};

/// The shell routines are shared; where a companion program differs, the
/// difference hangs on this.
enum class ProgramKind { Main, WeightBalance, Setup };

struct Shell {
  Platform& io;
  Configuration& config;
  InputState& input;
  ProgramKind program = ProgramKind::Main;

  Screen& screen() { return io.console.screen(); }
  Console& console() { return io.console; }

  // The colour pairs of the screen conventions.
  void TextColors() { screen().SetColor(config.textColor, config.backgroundColor); }
  void HighlightColors() { screen().SetColor(config.highlightColor, config.backgroundColor); }
  void HighlightOnBlack() { screen().SetColor(config.highlightColor, 0); }
  void MenuTextColors() { screen().SetColor(config.menuTextColor, config.menuBackgroundColor); }
  void MenuHighlightColors() {
    screen().SetColor(config.menuHighlightColor, config.menuBackgroundColor);
  }
  void WriteAt(int row, int column, const std::string& text) { screen().PrintAt(row, column, text); }
};

}  // namespace qelvor
