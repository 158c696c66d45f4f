#include "setup/color_screens.h"

#include <array>

#include "shell/input.h"
#include "shell/line_entry.h"
#include "shell/menu_table.h"
#include "shell/numbers.h"
#include "shell/windows.h"

namespace qelvor {
namespace {

enum class ColorChoice { Set1, Set2, Set3, Monochrome, User, PopUp, Growing, Back };

constexpr std::array<MenuItem<ColorChoice>, 8> kColorMenu{{
    {"1", 13, ColorChoice::Set1},
    {"2", 14, ColorChoice::Set2},
    {"3", 15, ColorChoice::Set3},
    {"4", 16, ColorChoice::Monochrome},
    {"5", 17, ColorChoice::User},
    {"6", 18, ColorChoice::PopUp},
    {"7", 19, ColorChoice::Growing},
    {"X\x1b", 20, ColorChoice::Back},
}};

constexpr std::array<const char*, 6> kRoleLabels{
    "text (foreground)     : ", "background            : ", "highlights            : ",
    "menu text             : ", "menu background       : ", "menu highlights       : ",
};

// Role order: text, background, highlight, menu text, menu background, menu highlight.
enum Role { kText, kBackground, kHighlight, kMenuText, kMenuBackground, kMenuHighlight };

void DrawColorMenu(Shell& shell) {
  shell.TextColors();
  shell.screen().Clear();
  if (shell.console().IsColorDisplay())
    shell.WriteAt(5, 20, "This computer system has a color display");
  else
    shell.WriteAt(5, 28, "This computer system has a monochrome display");
  OpenConfiguredWindow(shell, 20, 12, 60, 21);
  shell.MenuTextColors();
  shell.WriteAt(13, 30, "<1> Color Set 1");
  shell.WriteAt(14, 30, "<2> Color Set 2");
  shell.WriteAt(15, 30, "<3> Color Set 3");
  shell.WriteAt(16, 30, "<4> Monochrome");
  shell.WriteAt(17, 30, "<5> User Selected Colors");
  shell.WriteAt(18, 30, "<6> Pop up Windows");
  shell.WriteAt(19, 30, "<7> Growing Windows");
  shell.WriteAt(20, 30, "<X> EXIT <ESC>");
}

void DrawSamples(Shell& shell, const ColorRoles& values) {
  Screen& screen = shell.screen();
  screen.SetColor(7, 0);
  screen.Clear();
  screen.SetColor(15, 0);
  shell.WriteAt(1, 20, "Color Samples : Foreground on Background");
  for (int b = 0; b <= 7; ++b) {
    screen.SetColor(7, 0);
    shell.WriteAt(b + 3, 11, numbers::PlainNumber(static_cast<float>(b)));
    screen.Locate(b + 3, 14);
    for (int f = 0; f <= 15; ++f) {
      screen.SetColor(f, b);
      screen.Print(numbers::PlainNumber(static_cast<float>(f)));
    }
  }
  screen.SetColor(15, 0);
  shell.WriteAt(12, 5,
                "Enter the number corresponding to the color you desire for each selection");
  shell.WriteAt(13, 9, "You must enter numbers at the prompt or select <Q>uit when asked");
  screen.SetColor(7, 0);
  for (int i = 0; i < 6; ++i) {
    shell.WriteAt(15 + i, 5, kRoleLabels[static_cast<std::size_t>(i)]);
    shell.WriteAt(15 + i, 29, numbers::PlainNumber(values[static_cast<std::size_t>(i)]));
  }
}

// The screen takes a colour pair only when it can show it; the preview
// therefore proves every pair before "S" offers to keep them.
void PreviewColors(Shell& shell, const ColorRoles& v) {
  Screen& screen = shell.screen();
  auto use = [&screen](int foreground, int background) {
    CheckScreenColors(foreground, background);
    screen.SetColor(foreground, background);
  };
  use(v[kHighlight], v[kBackground]);
  DrawBox(shell, 45, 80, 15, 17);
  use(v[kText], v[kBackground]);
  shell.WriteAt(16, 46, " foreground bordered by highlight ");
  use(v[kMenuHighlight], v[kMenuBackground]);
  DrawBox(shell, 45, 80, 18, 20);
  use(v[kMenuText], v[kMenuBackground]);
  shell.WriteAt(19, 46, "  menu text bordered by highlight ");
}

}  // namespace

SetupPlace ColorMenu(SetupProgram& program) {
  Shell& shell = program.shell;
  Configuration& config = program.state.config;
  DrawColorMenu(shell);
  WaitKey(shell);
  const std::optional<ColorChoice> choice = MatchMenu<ColorChoice>(kColorMenu, shell.input);
  if (!choice) return SetupPlace::ColorMenu;  // no beep: the menu is only drawn again
  switch (*choice) {
    case ColorChoice::Set1: SetRoles(config, ColorSet(1)); break;
    case ColorChoice::Set2: SetRoles(config, ColorSet(2)); break;
    case ColorChoice::Set3: SetRoles(config, ColorSet(3)); break;
    case ColorChoice::Monochrome: SetRoles(config, ColorSet(4)); break;
    case ColorChoice::User: return SetupPlace::UserColors;
    case ColorChoice::PopUp: config.windowMode = kPopUpWindows; break;
    case ColorChoice::Growing: config.windowMode = kGrowingWindows; break;
    case ColorChoice::Back: return SetupPlace::SetupMenu;
  }
  return SetupPlace::ColorMenu;
}

SetupPlace UserColors(SetupProgram& program) {
  Shell& shell = program.shell;
  ColorRoles& values = program.state.userColors;
  DrawSamples(shell, values);
  shell.screen().SetColor(15, 0);
  for (std::size_t i = 0; i < values.size(); ++i) {
    shell.screen().Locate(15 + static_cast<int>(i), 30);
    // Each value is kept as soon as it is typed, so that a failure further
    // on leaves the ones before it.
    values[i] = UserColorValue(EnterText(shell), values[i]);
  }
  PreviewColors(shell, values);
  shell.screen().SetColor(15, 0);
  shell.WriteAt(22, 15, "<R>e-select Colors, <S>ave Colors, <Q>uit - no save");
  enum class Choice { Reselect, Save, Quit, SetupMenu };
  static constexpr MenuItem<Choice> kTable[] = {{"R", kNoPointerArea, Choice::Reselect},
                                                {"S", kNoPointerArea, Choice::Save},
                                                {"Q", kNoPointerArea, Choice::Quit},
                                                {"\x1b", kNoPointerArea, Choice::SetupMenu}};
  switch (WaitForChoice<Choice>(shell, kTable)) {
    case Choice::Reselect: return SetupPlace::UserColors;
    case Choice::Save: SetRoles(program.state.config, values); return SetupPlace::ColorMenu;
    case Choice::Quit: return SetupPlace::ColorMenu;
    case Choice::SetupMenu: return SetupPlace::SetupMenu;
  }
  return SetupPlace::ColorMenu;
}

}  // namespace qelvor
