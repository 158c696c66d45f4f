#include "weather/weather_screens.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "shell/help_viewer.h"
#include "shell/input.h"
#include "shell/line_entry.h"
#include "shell/menu_table.h"
#include "shell/numbers.h"
#include "shell/windows.h"
#include "weather/weather_formulas.h"

namespace qelvor {
namespace {

using numbers::PlainNumber;

inline constexpr int kWeatherHelpRecord = 210;

enum class MenuChoice { Conversion, HumidityIndex, WindChill, MainMenu, Help };

// What a calculator leaves the loop to do next.
enum class After { WeatherMenu, MainMenu };

void DrawWeatherMenu(Shell& shell) {
  static constexpr const char* kItems[] = {
      "   [1]  <F>ahrenheit/Celsius Conversion", "   [2]  <T>emperature Humidity Index",
      "   [3]  <W>ind Chill Calculator", "   [4]  Return to Main Menu <ESC>"};
  DrawMenu(shell, {{11, 21, "              WEATHER MENU"}}, 15, 21, kItems);
}

constexpr MenuItem<MenuChoice> kWeatherMenu[] = {
    {"1F", 15, MenuChoice::Conversion}, {"2T", 16, MenuChoice::HumidityIndex},
    {"3W", 17, MenuChoice::WindChill},  {"4\x1b", 18, MenuChoice::MainMenu},
    {"?/", 22, MenuChoice::Help}};

void TitleScreen(Shell& shell, int column, const std::string& title) {
  shell.TextColors();
  shell.screen().Clear();
  shell.MenuHighlightColors();
  DrawTitleBox(shell);
  shell.screen().SetColor(shell.config.menuHighlightColor, shell.config.backgroundColor);
  shell.WriteAt(3, column, title);
  shell.TextColors();
}

// Item entry of a whole number at (row, column), asked again in place with
// "Redo from start" on the row below, so that the result rows stay clear. A
// value beyond 16 bits is refused like any other bad answer, so no
// calculation ever sees it.
std::int16_t EnterWholeNumber(Shell& shell, int row, int column, const std::string& prompt) {
  const auto fits = [](float value) {
    const float whole = std::nearbyint(value);
    return whole >= -32768.0f && whole <= 32767.0f;
  };
  return numbers::RoundToInt16(
      EnterNumberAt(shell, {row, column, kRestOfRow, row + 1, column}, prompt, fits));
}

// The second question of the index and the wind chill.
std::int16_t EnterTemperature(Shell& shell) {
  return EnterWholeNumber(shell, 14, 20, "Enter the Temperature in degrees Fahrenheit ");
}

void ShowResult(Shell& shell, int row, int labelColumn, const std::string& label,
                int valueColumn, std::int16_t value) {
  shell.WriteAt(row, labelColumn, label);
  shell.HighlightColors();
  shell.WriteAt(row, valueColumn, PlainNumber(value));
  shell.TextColors();
}

// The closing prompt of every calculator.
After Closing(Shell& shell) {
  shell.TextColors();
  BlankRow(shell, 23);
  shell.WriteAt(23, 14, "Enter <ENTER> for Weather Menu or <ESC> for Main Menu ");
  static constexpr MenuItem<After> kTable[] = {{"\r", kNoPointerArea, After::WeatherMenu},
                                               {"\x1b", kNoPointerArea, After::MainMenu}};
  const After after = WaitForChoice<After>(shell, kTable);
  if (after == After::WeatherMenu) shell.screen().Clear();
  return after;
}

After Conversion(Shell& shell) {
  TitleScreen(shell, 18, "        FAHRENHEIT/CELSIUS CONVERSION        ");
  shell.WriteAt(9, 30, "<F>ahrenheit to Celsius");
  shell.WriteAt(10, 30, "<C>elsius to Fahrenheit");
  shell.WriteAt(11, 30, "<Q>uit");
  shell.WriteAt(13, 20, "Select   |");
  enum class Way { ToCelsius, ToFahrenheit, Quit, MainMenu };
  static constexpr MenuItem<Way> kTable[] = {{"F", 9, Way::ToCelsius},
                                             {"C", 10, Way::ToFahrenheit},
                                             {"Q", 11, Way::Quit},
                                             {"\x1b", kNoPointerArea, Way::MainMenu}};
  switch (WaitForChoice<Way>(shell, kTable)) {
    case Way::MainMenu: return After::MainMenu;
    case Way::Quit: break;
    case Way::ToCelsius: {
      shell.screen().Clear();
      const std::int16_t f = EnterWholeNumber(shell, 12, 20, "Enter the degrees in Fahrenheit  ");
      ShowResult(shell, 14, 20, "The degrees in Celsius is     >", 51,
                 weather::FahrenheitToCelsius(f));
      break;
    }
    case Way::ToFahrenheit: {
      shell.screen().Clear();
      const std::int16_t c = EnterWholeNumber(shell, 12, 20, "Enter the degrees in Celsius  ");
      ShowResult(shell, 14, 20, "The degrees in Fahrenheit is    >", 54,
                 weather::CelsiusToFahrenheit(c));
      break;
    }
  }
  return Closing(shell);
}

After HumidityIndex(Shell& shell) {
  TitleScreen(shell, 20, "         TEMPERATURE HUMIDITY INDEX         ");
  const std::int16_t rh = EnterWholeNumber(shell, 12, 20, "Enter the Relative Humidity  ");
  const std::int16_t t = EnterTemperature(shell);
  ShowResult(shell, 16, 20, "The Temperature Humidity Index is   > ", 58,
             weather::TemperatureHumidityIndex(rh, t));
  return Closing(shell);
}

After WindChillCalculator(Shell& shell) {
  TitleScreen(shell, 20, "            WIND CHILL CALULATOR           ");
  const std::int16_t w = EnterWholeNumber(shell, 12, 20, "Enter the Wind Speed in M.P.H. ");
  const std::int16_t t = EnterTemperature(shell);
  const std::int16_t chill = weather::WindChill(w, t).result;
  shell.WriteAt(16, 20, "The Wind Chill Temperature is ");
  shell.HighlightColors();
  shell.screen().Print(PlainNumber(chill));
  shell.TextColors();
  shell.screen().Print(" Degrees Fahrenheit");
  return Closing(shell);
}

}  // namespace

void WeatherCalculations(Shell& shell) {
  for (;;) {
    DrawWeatherMenu(shell);
    After after = After::WeatherMenu;
    switch (WaitForMenuChoice<MenuChoice>(shell, kWeatherMenu, MenuChoice::Help)) {
      case MenuChoice::Conversion: after = Conversion(shell); break;
      case MenuChoice::HumidityIndex: after = HumidityIndex(shell); break;
      case MenuChoice::WindChill: after = WindChillCalculator(shell); break;
      case MenuChoice::MainMenu: return;
      case MenuChoice::Help: ShowHelp(shell, kWeatherHelpRecord, kWeatherHelpRecord); break;
    }
    if (after == After::MainMenu) return;
  }
}

}  // namespace qelvor
