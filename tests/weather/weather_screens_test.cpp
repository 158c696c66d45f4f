// The weather menu over the main menu, its choice table, each calculator
// with its prompts, result and closing keys, and the failures that leave a
// calculator for the error page.

#include "weather/weather_screens.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "qelvor/main_menu.h"
#include "qelvor/sections.h"
#include "support/program_run.h"

namespace qelvor::testing {
namespace {

const std::string kEnter = "\r";
const std::string kEsc = "\x1b";
const std::string kMenuTitle = "              WEATHER MENU";
const std::string kClosing = "Enter <ENTER> for Weather Menu or <ESC> for Main Menu ";

// A script in short: "@row" is a left click on that row, a longer text is
// typed, anything else is one key.
template <class Keys>
void Script(ScriptedConsole& console, const Keys& keys) {
  for (const std::string& key : keys) {
    if (key.size() > 1 && key[0] == '@')
      console.Click(std::stoi(key.substr(1)), 70);
    else if (key.size() > 1 && key[0] != '\0')
      console.Type(key);
    else if (!key.empty())
      console.Key(key);
  }
}

template <class Keys>
bool HasClick(const Keys& keys) {
  for (const std::string& key : keys)
    if (key.size() > 1 && key[0] == '@') return true;
  return false;
}

// The weather menu entered from the main menu's item 3, then `keys`; with a
// mouse when `mouse` says so or the script clicks.
struct WeatherRun {
  explicit WeatherRun(std::initializer_list<std::string> keys, bool mouse = false)
      : WeatherRun(std::vector<std::string>(keys), mouse || HasClick(keys)) {}
  WeatherRun(const std::vector<std::string>& keys, bool mouse) : run(mouse) {
    Configuration config = TestConfiguration();
    if (mouse) config.mouseFlag = "Y";
    run.WriteConfiguration(config);
    run.InstallHelpFile();
    EXPECT_TRUE(ReadConfiguration(program));
    program.state.sectionKey = SectionKey::QlMenu;
    Script(run.console, keys);
    EXPECT_FALSE(run.RunFrom(program, Next::Weather)) << run.Dump();
  }
  bool Shows(int row, int column, const std::string& text) const {
    return run.Text(row, column, static_cast<int>(text.size())) == text;
  }
  std::uint8_t Highlight() const { return MakeAttribute(c.highlightColor, c.backgroundColor); }

  ProgramRun run;
  MainProgram program{run.platform};
  const Configuration c = TestConfiguration();
};

TEST(WeatherMenu, OverTheMainMenu) {
  ProgramRun run;
  run.WriteConfiguration();
  run.console.Key(" ").Key(" ").Key("e");
  EXPECT_FALSE(run.RunMain());
  const Configuration c = TestConfiguration();
  EXPECT_EQ(run.Text(3, 35, 11), "Q E L V O R");  // not cleared first
  EXPECT_EQ(run.Text(10, 21, 41), std::string(41, ' '));  // the date is gone
  EXPECT_EQ(run.Text(11, 21, 26), kMenuTitle);
  EXPECT_EQ(run.Text(15, 21, 39), "   [1]  <F>ahrenheit/Celsius Conversion");
  EXPECT_EQ(run.Text(16, 21, 36), "   [2]  <T>emperature Humidity Index");
  EXPECT_EQ(run.Text(17, 21, 31), "   [3]  <W>ind Chill Calculator");
  EXPECT_EQ(run.Text(18, 21, 33), "   [4]  Return to Main Menu <ESC>");
  EXPECT_EQ(run.Text(22, 46, 13), "[ F1 = Help ]");
  EXPECT_EQ(run.Attr(15, 24), MakeAttribute(c.menuTextColor, c.menuBackgroundColor));
  EXPECT_EQ(run.Attr(9, 19), MakeAttribute(c.menuHighlightColor, c.menuBackgroundColor));
  EXPECT_EQ(run.Text(23, 21, 18), " Select a number: ");
  EXPECT_EQ(run.Attr(23, 21), MakeAttribute(c.highlightColor, 0));
  EXPECT_EQ(run.screen().CurrentAttribute(), MakeAttribute(c.textColor, c.backgroundColor));
}

struct MenuCase {
  const char* name;
  std::vector<std::string> keys;
  int row, column;
  const char* expected;
  int beeps;
};

void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.name; }

class WeatherMenuKeys : public ::testing::TestWithParam<MenuCase> {};

TEST_P(WeatherMenuKeys, LeadWhereTheTableSays) {
  const MenuCase& k = GetParam();
  WeatherRun s(k.keys, HasClick(k.keys));
  const std::string expected = k.expected;
  EXPECT_TRUE(s.Shows(k.row, k.column, expected)) << k.name << "\n" << s.run.Dump();
  EXPECT_EQ(s.run.console.beeps, k.beeps) << k.name;
}

const char* const kConversionTitle = "        FAHRENHEIT/CELSIUS CONVERSION        ";
const char* const kIndexTitle = "         TEMPERATURE HUMIDITY INDEX         ";
const char* const kChillTitle = "            WIND CHILL CALULATOR           ";

INSTANTIATE_TEST_SUITE_P(
    Table, WeatherMenuKeys,
    ::testing::Values(MenuCase{"1", {"1"}, 3, 18, kConversionTitle, 0},
                      MenuCase{"f", {"f"}, 3, 18, kConversionTitle, 0},
                      MenuCase{"click row 15", {"@15"}, 3, 18, kConversionTitle, 0},
                      MenuCase{"2", {"2"}, 3, 20, kIndexTitle, 0},
                      MenuCase{"t", {"t"}, 3, 20, kIndexTitle, 0},
                      MenuCase{"click row 16", {"@16"}, 3, 20, kIndexTitle, 0},
                      MenuCase{"3", {"3"}, 3, 20, kChillTitle, 0},
                      MenuCase{"W", {"W"}, 3, 20, kChillTitle, 0},
                      MenuCase{"click row 17", {"@17"}, 3, 20, kChillTitle, 0},
                      MenuCase{"4", {"4"}, 5, 32, "  PC VERSION 3.0", 0},
                      MenuCase{"Esc", {kEsc}, 5, 32, "  PC VERSION 3.0", 0},
                      MenuCase{"click row 18", {"@18"}, 5, 32, "  PC VERSION 3.0", 0},
                      // The weather page of the help is one screenful, its last.
                      MenuCase{"?", {"?"}, 21, 23, "  End of Help ", 0},
                      MenuCase{"/", {"/"}, 21, 23, "  End of Help ", 0},
                      MenuCase{"F1", {keys::kF1}, 21, 23, "  End of Help ", 0},
                      MenuCase{"click row 22", {"@22"}, 21, 23, "  End of Help ", 0},
                      // Leaving the help shows the weather menu again.
                      MenuCase{"help then q", {"?", "q"}, 11, 21, kMenuTitle.c_str(), 0},
                      MenuCase{"x", {"x"}, 11, 21, kMenuTitle.c_str(), 1},
                      MenuCase{"click row 19", {"@19"}, 11, 21, kMenuTitle.c_str(), 1}));

TEST(FahrenheitCelsius, ChoiceScreen) {
  WeatherRun s({"1"});
  EXPECT_EQ(s.run.Attr(3, 30), MakeAttribute(s.c.menuHighlightColor, s.c.backgroundColor));
  EXPECT_EQ(s.run.Text(2, 14, 1), "╔");
  EXPECT_TRUE(s.Shows(9, 30, "<F>ahrenheit to Celsius"));
  EXPECT_TRUE(s.Shows(10, 30, "<C>elsius to Fahrenheit"));
  EXPECT_TRUE(s.Shows(11, 30, "<Q>uit"));
  EXPECT_TRUE(s.Shows(13, 20, "Select   |"));
  EXPECT_EQ(s.run.Attr(9, 30), MakeAttribute(s.c.textColor, s.c.backgroundColor));
}

struct ConversionCase {
  const char* way;  // the key or click of the choice
  const char* typed;
  const char* shown;  // the result from its column on
};

TEST(FahrenheitCelsius, WorkedFiguresOnTheScreen) {
  for (const ConversionCase& k :
       {ConversionCase{"F", "98", " 37 "}, ConversionCase{"f", "0", "-18 "},
        ConversionCase{"@9", "-40", "-40 "}, ConversionCase{"F", "212", " 100 "},
        ConversionCase{"F", "", "-18 "}, ConversionCase{"F", "97.6", " 37 "}}) {
    WeatherRun s({"1", k.way, k.typed, kEnter});
    EXPECT_TRUE(s.Shows(12, 20, "Enter the degrees in Fahrenheit  " + std::string(k.typed)))
        << s.run.Dump();
    EXPECT_TRUE(s.Shows(14, 20, "The degrees in Celsius is     >")) << k.typed;
    EXPECT_TRUE(s.Shows(14, 51, k.shown)) << k.typed << "\n" << s.run.Dump();
    EXPECT_EQ(s.run.Attr(14, 52), s.Highlight());
    EXPECT_TRUE(s.Shows(23, 14, kClosing));
  }
  for (const ConversionCase& k : {ConversionCase{"C", "37", " 99 "},
                                  ConversionCase{"@10", "100", " 212 "},
                                  ConversionCase{"c", "-40", "-40 "}}) {
    WeatherRun s({"1", k.way, k.typed, kEnter});
    EXPECT_TRUE(s.Shows(12, 20, "Enter the degrees in Celsius  " + std::string(k.typed)));
    EXPECT_TRUE(s.Shows(14, 20, "The degrees in Fahrenheit is    >"));
    EXPECT_TRUE(s.Shows(14, 54, k.shown)) << k.typed << "\n" << s.run.Dump();
    EXPECT_EQ(s.run.Attr(14, 55), s.Highlight());
  }
}

TEST(FahrenheitCelsius, QuitEscAndOtherKeys) {
  {
    // Q: straight to the closing prompt, no result; the others only beep.
    WeatherRun s({"1", "x", kEnter, "@11"});
    EXPECT_TRUE(s.Shows(23, 14, kClosing)) << s.run.Dump();
    EXPECT_TRUE(s.Shows(9, 30, "<F>ahrenheit to Celsius"));
    EXPECT_EQ(s.run.console.beeps, 2);
  }
  WeatherRun s({"1", kEsc});
  EXPECT_TRUE(s.Shows(5, 32, "  PC VERSION 3.0")) << s.run.Dump();
}

TEST(WeatherCalculators, ClosingKeys) {
  {
    // Enter: a cleared screen with the weather menu.
    WeatherRun s({"1", "q", "a", kEnter});
    EXPECT_TRUE(s.Shows(11, 21, kMenuTitle)) << s.run.Dump();
    EXPECT_EQ(s.run.Row(3), std::string(80, ' '));
    EXPECT_EQ(s.run.console.beeps, 1);
  }
  {
    // A right click reads as Enter.
    WeatherRun s({}, true);
    Script(s.run.console, std::vector<std::string>{"3", "5", kEnter, "50", kEnter});
    s.run.console.Click(23, 30, true);
    EXPECT_FALSE(s.run.RunFrom(s.program, Next::Weather));
    EXPECT_TRUE(s.Shows(11, 21, kMenuTitle)) << s.run.Dump();
    EXPECT_EQ(s.run.Text(16, 64, 16), std::string(16, ' '));  // the result is gone
  }
  WeatherRun s({"2", "5", kEnter, "50", kEnter, kEsc});
  EXPECT_TRUE(s.Shows(5, 32, "  PC VERSION 3.0")) << s.run.Dump();
}

TEST(TemperatureHumidityIndex, PromptsAndResult) {
  WeatherRun s({"2", "85", kEnter, "85", kEnter});
  EXPECT_TRUE(s.Shows(3, 20, kIndexTitle));
  EXPECT_TRUE(s.Shows(12, 20, "Enter the Relative Humidity  85"));
  EXPECT_TRUE(s.Shows(14, 20, "Enter the Temperature in degrees Fahrenheit 85"));
  EXPECT_TRUE(s.Shows(16, 20, "The Temperature Humidity Index is   >  79 ")) << s.run.Dump();
  EXPECT_EQ(s.run.Attr(16, 59), s.Highlight());
  EXPECT_EQ(s.run.Attr(16, 20), MakeAttribute(s.c.textColor, s.c.backgroundColor));
  EXPECT_TRUE(s.Shows(23, 14, kClosing));
}

TEST(WindChill, PromptsAndResult) {
  WeatherRun s({"3", "20", kEnter, "20", kEnter});
  EXPECT_TRUE(s.Shows(12, 20, "Enter the Wind Speed in M.P.H. 20"));
  EXPECT_TRUE(s.Shows(14, 20, "Enter the Temperature in degrees Fahrenheit 20"));
  EXPECT_TRUE(s.Shows(16, 20, "The Wind Chill Temperature is -11  Degrees Fahrenheit"))
      << s.run.Dump();
  EXPECT_EQ(s.run.Attr(16, 50), s.Highlight());
  EXPECT_EQ(s.run.Attr(16, 55), MakeAttribute(s.c.textColor, s.c.backgroundColor));
  EXPECT_TRUE(s.Shows(23, 14, kClosing));
}

TEST(WeatherCalculators, EntriesThatAreNotWholeNumbersOfSixteenBits) {
  // A word and a value past 16 bits are asked again in place, the notice on
  // the row below; the number after them counts. The re-asked prompt was
  // written over by the result when it moved down a row each time.
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    int redoRow;     // the notice, cleared once the answer is taken
    int answerRow;   // the question answered last
    const char* answer;
    int resultRow;
    const char* result;
  };
  const Case kCases[] = {
      {"to Celsius",
       {"1", "F", "warm", kEnter, "40000", kEnter, "-32769", kEnter, "32", kEnter},
       13, 12, "Enter the degrees in Fahrenheit  32", 14, "The degrees in Celsius is     > 0 "},
      {"the index's temperature",
       {"2", "50", kEnter, "hot", kEnter, "80", kEnter},
       15, 14, "Enter the Temperature in degrees Fahrenheit 80", 16,
       "The Temperature Humidity Index is   > "},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    WeatherRun s(c.keys, false);
    EXPECT_TRUE(s.Shows(c.answerRow, 20, std::string(c.answer) + std::string(10, ' ')))
        << s.run.Dump();
    EXPECT_EQ(s.run.Row(c.redoRow), std::string(80, ' '));
    EXPECT_TRUE(s.Shows(c.resultRow, 20, c.result));
  }
  // While the answer is refused the notice stands below the prompt.
  WeatherRun waiting({"1", "F", "40000", kEnter}, false);
  EXPECT_TRUE(waiting.Shows(13, 20, "Redo from start")) << waiting.run.Dump();
  EXPECT_TRUE(waiting.Shows(12, 20, "Enter the degrees in Fahrenheit  " + std::string(20, ' ')));
  EXPECT_EQ(waiting.run.screen().CursorColumn(), 53);
}

struct FailureCase {
  const char* name;
  std::vector<std::string> keys;
  int errorNumber;
};

TEST(WeatherCalculators, FailuresGoToTheErrorPageAndResumeAtTheKeySetLast) {
  for (const FailureCase& k : {
           // No square root of a negative wind: error 5.
           FailureCase{"wind -2", {"3", "-2", kEnter, "20", kEnter}, 5},
           FailureCase{"wind -1.5", {"3", "-1.5", kEnter, "20", kEnter}, 5},
           // 5 x 7000 is past 16 bits: error 6, not a wrapped figure.
           FailureCase{"7000 F", {"1", "F", "7000", kEnter}, 6},
           FailureCase{"-3700 C", {"1", "C", "-3700", kEnter}, 6},
       }) {
    WeatherRun s(k.keys, false);
    const std::string numbered = "Please consult your documentation to remedy this error: " +
                                 std::to_string(k.errorNumber) + " ";
    EXPECT_TRUE(s.Shows(14, 12, numbered)) << k.name << "\n" << s.run.Dump();
    EXPECT_TRUE(s.Shows(15, 31, "Any Key to Continue")) << k.name;
  }
  {
    // The weather menu sets no key: after the main menu, the main menu.
    WeatherRun s({"3", "-2", kEnter, "20", kEnter, " "});
    EXPECT_EQ(s.program.state.sectionKey, SectionKey::QlMenu);
    EXPECT_TRUE(s.Shows(5, 32, "  PC VERSION 3.0")) << s.run.Dump();
  }
  // After the print menu, the print menu.
  WeatherRun s({});
  s.program.state.sectionKey = SectionKey::PrintMenu;
  Script(s.run.console, std::vector<std::string>{"3", "-9", kEnter, kEnter, " "});
  EXPECT_FALSE(s.run.RunFrom(s.program, Next::Weather));
  EXPECT_TRUE(s.Shows(11, 21, "            P R I N T  M E N U          ")) << s.run.Dump();
}

}  // namespace
}  // namespace qelvor::testing
