// The colour menu and the user colour screen.

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/console/scripted_console.h"
#include "setup/setup_run.h"
#include "shell/numbers.h"

namespace qelvor::testing {
namespace {

TEST(ColorMenu, ShowsTheDisplayAndItsItemsInTheMenuColours) {
  SetupRun s;
  s.console.Key("p");
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(s.run.Text(5, 20, 40), "This computer system has a color display");
  const char* items[] = {"<1> Color Set 1",     "<2> Color Set 2",          "<3> Color Set 3",
                         "<4> Monochrome",      "<5> User Selected Colors", "<6> Pop up Windows",
                         "<7> Growing Windows", "<X> EXIT <ESC>"};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(s.run.Text(13 + i, 30, static_cast<int>(std::string(items[i]).size())), items[i]);
  EXPECT_EQ(s.run.Text(11, 19, 1), "╒");  // frame style 4 around interior 20..60, 12..21
  EXPECT_EQ(s.run.Text(22, 61, 1), "╛");

  // A terminal without colours is the monochrome display.
  ScriptedConsole mono(false, false);
  Platform platform{mono, s.run.clock, s.run.files, s.run.printer, s.run.commands};
  SetupProgram program(platform);
  mono.Key("p");
  try {
    RunSetupSections(program, SetupPlace::Start);
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(Cp437ToUtf8(mono.screen().Bytes(5, 28, 72)),
            "This computer system has a monochrome display");
}

TEST(ColorMenu, EachSetIsShownAtOnceAndSaved) {
  struct Case {
    const char* key;
    std::string line;
    int menuText, menuBackground, menuHighlight;
  };
  const Case cases[] = {
      {"1", " 7 , 1 , 15 , 11 , 1 , 14 , 4 , 3 ,", 11, 1, 14},
      {"2", " 11 , 1 , 15 , 15 , 0 , 14 , 4 , 3 ,", 15, 0, 14},
      {"3", " 7 , 1 , 15 , 15 , 4 , 14 , 4 , 3 ,", 15, 4, 14},
      {"4", " 7 , 0 , 15 , 7 , 0 , 15 , 4 , 3 ,", 7, 0, 15},
  };
  for (const Case& c : cases) {
    SetupRun s;
    if (std::string(c.key) == "4") SetRoles(s.program.state.config, ColorSet(1));
    s.console.Key("p").Key(c.key);
    EXPECT_FALSE(s.Run());
    EXPECT_EQ(s.run.Attr(13, 30), MakeAttribute(c.menuText, c.menuBackground)) << c.key;
    EXPECT_EQ(s.run.Attr(11, 19), MakeAttribute(c.menuHighlight, c.menuBackground)) << c.key;
    s.console.Key("x").Key("s").Key("y");
    EXPECT_TRUE(s.Run(SetupPlace::ColorMenu));
    EXPECT_EQ(s.Config(), LineWith(c.line)) << c.key;
  }
}

TEST(ColorMenu, WindowModesAndKeysThatMeanNothing) {
  // "6" pops the window up at once, "7" makes it grow again: the growing
  // steps are the only pauses of the colour menu.
  auto pausesAfter = [](std::vector<std::string> keys) {
    SetupRun r;
    for (const std::string& k : keys) r.console.Key(k);
    EXPECT_FALSE(r.Run());
    return r.console.polls;
  };
  const int growing = pausesAfter({"p"});
  EXPECT_GT(growing, 1);
  EXPECT_EQ(pausesAfter({"p", "6"}), growing);
  EXPECT_EQ(pausesAfter({"p", "6", "7"}), 2 * growing);

  SetupRun s;
  s.console.Key("p").Key("6");
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(s.program.state.config.windowMode, 2);
  EXPECT_EQ(s.run.Text(11, 19, 1), "╒");
  s.console.Key("7").Key("z").Key("x").Key("s").Key("y");
  EXPECT_TRUE(s.Run(SetupPlace::ColorMenu));
  EXPECT_EQ(s.console.beeps, 0);  // the unknown key only redrew the menu
  EXPECT_EQ(s.Config(), LineWith(" 7 , 0 , 15 , 7 , 0 , 15 , 4 , 3 ,"));

  SetupRun popUp;
  popUp.console.Key("p").Key("6").Key("x").Key("s").Key("y");
  EXPECT_TRUE(popUp.Run());
  EXPECT_EQ(popUp.Config(), LineWith(" 7 , 0 , 15 , 7 , 0 , 15 , 4 , 2 ,"));

  // Esc and a click on row 20 lead back to the setup menu.
  for (bool click : {false, true}) {
    SetupRun b(click);
    b.run.Write("QELVOR.PRO", LineWith(" 7 , 0 , 15 , 7 , 0 , 15 , 4 , 3 ,", "Y,,,,"));
    b.console.Key("p");
    if (click) b.console.Click(20, 70);
    else b.console.Key("\x1b");
    EXPECT_FALSE(b.Run());
    EXPECT_EQ(b.run.Text(13, 30, 16), "<P>rogram Colors") << click;
  }
}

TEST(UserColors, SampleGridLabelsAndFirstValues) {
  SetupRun s;
  s.console.Key("p").Key("5");
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(s.run.Text(1, 20, 40), "Color Samples : Foreground on Background");
  EXPECT_EQ(s.run.Attr(1, 20), MakeAttribute(15, 0));
  // Backgrounds 0..7 on rows 3..10, sixteen samples each from column 14.
  std::string samples;
  for (int f = 0; f <= 15; ++f) samples += numbers::PlainNumber(static_cast<float>(f));
  for (int b = 0; b <= 7; ++b) {
    EXPECT_EQ(s.run.Text(b + 3, 11, 3), numbers::PlainNumber(static_cast<float>(b)));
    EXPECT_EQ(s.run.Attr(b + 3, 11), MakeAttribute(7, 0));
    EXPECT_EQ(s.run.Text(b + 3, 14, static_cast<int>(samples.size())), samples);
    int column = 14;
    for (int f = 0; f <= 15; ++f) {
      EXPECT_EQ(s.run.Attr(b + 3, column), MakeAttribute(f, b)) << b << "," << f;
      column += f < 10 ? 3 : 4;
    }
  }
  EXPECT_EQ(s.run.Row(11), std::string(80, ' '));
  EXPECT_EQ(s.run.Text(12, 5, 73),
            "Enter the number corresponding to the color you desire for each selection");
  EXPECT_EQ(s.run.Text(13, 9, 64),
            "You must enter numbers at the prompt or select <Q>uit when asked");
  EXPECT_EQ(s.run.Text(15, 5, 27), "text (foreground)     :  0 ");
  EXPECT_EQ(s.run.Text(20, 5, 27), "menu highlights       :  0 ");
  EXPECT_EQ(s.run.screen().CursorRow(), 15);
  EXPECT_EQ(s.run.screen().CursorColumn(), 30);
}

TEST(UserColors, TypedValuesPreviewAndSave) {
  SetupRun s;
  s.console.Key("p").Key("5").Line("7.5").Line("1").Line("abc").Line("").Line("8.5").Line("14");
  EXPECT_FALSE(s.Run());
  // Preview: highlight (0) on background (1) frames " foreground ..." in
  // text (8) on 1; menu highlight 14 on menu background 8 frames the other.
  EXPECT_EQ(s.run.Text(15, 45, 1), "╔");
  EXPECT_EQ(s.run.Text(15, 80, 1), "╗");
  EXPECT_EQ(s.run.Attr(15, 45), MakeAttribute(0, 1));
  EXPECT_EQ(s.run.Text(16, 46, 34), " foreground bordered by highlight ");
  EXPECT_EQ(s.run.Attr(16, 46), MakeAttribute(8, 1));
  EXPECT_EQ(s.run.Attr(18, 45), MakeAttribute(14, 8));
  EXPECT_EQ(s.run.Text(19, 46, 34), "  menu text bordered by highlight ");
  EXPECT_EQ(s.run.Attr(19, 46), MakeAttribute(0, 8));
  EXPECT_EQ(s.run.Text(22, 15, 51), "<R>e-select Colors, <S>ave Colors, <Q>uit - no save");
}

// The six answers of TypedValuesPreviewAndSave.
void TypeColors(ScriptedConsole& console) {
  console.Key("p").Key("5").Line("7.5").Line("1").Line("abc").Line("").Line("8.5").Line("14");
}

TEST(UserColors, OtherKeysBeepAndReSelectShowsTheValuesTyped) {
  SetupRun s;
  TypeColors(s.console);
  s.console.Key("z").Key("r");
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(s.console.beeps, 1);
  EXPECT_EQ(s.run.Text(15, 29, 3), " 8 ");
  EXPECT_EQ(s.run.Text(17, 29, 3), " 0 ");
  EXPECT_EQ(s.run.Text(19, 29, 3), " 8 ");
  EXPECT_EQ(s.run.Text(20, 29, 4), " 14 ");
}

TEST(UserColors, SaveTakesTheValuesAsRolesAndQuitDoesNot) {
  SetupRun s;
  TypeColors(s.console);
  s.console.Key("s");
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(s.run.Attr(13, 30), MakeAttribute(0, 8));  // the colour menu in the new roles
  s.console.Key("x").Key("s").Key("y");
  EXPECT_TRUE(s.Run(SetupPlace::ColorMenu));
  EXPECT_EQ(s.Config(), LineWith(" 8 , 1 , 0 , 0 , 8 , 14 , 4 , 3 ,"));

  SetupRun q;
  TypeColors(q.console);
  q.console.Key("q");
  EXPECT_FALSE(q.Run());
  EXPECT_EQ(q.run.Text(13, 30, 15), "<1> Color Set 1");
  EXPECT_EQ(RolesOf(q.program.state.config), ColorSet(4));
  EXPECT_EQ(q.program.state.userColors, (ColorRoles{8, 1, 0, 0, 8, 14}));  // remembered

  SetupRun esc;
  TypeColors(esc.console);
  esc.console.Key("\x1b");
  EXPECT_FALSE(esc.Run());
  EXPECT_EQ(esc.run.Text(13, 30, 16), "<P>rogram Colors");  // the setup menu, not the colour menu
  EXPECT_EQ(RolesOf(esc.program.state.config), ColorSet(4));
}

TEST(UserColors, EnterSixTimesOnTheFirstVisitGivesBlackOnBlack) {
  SetupRun s;
  s.console.Key("p").Key("5");
  for (int i = 0; i < 6; ++i) s.console.Line("");
  s.console.Key("s").Key("x").Key("s").Key("y");
  EXPECT_TRUE(s.Run());
  EXPECT_EQ(s.Config(), LineWith(" 0 , 0 , 0 , 0 , 0 , 0 , 4 , 3 ,"));
}

TEST(UserColors, ColoursTheScreenCannotShowFailAtThePreview) {
  struct Case {
    std::vector<std::string> answers;
    int error;
    ColorRoles kept;  // the user values after the failure
  };
  const Case cases[] = {
      {{"32", "0", "15", "7", "0", "15"}, 5, {32, 0, 15, 7, 0, 15}},   // text above 31
      {{"7", "16", "15", "7", "0", "15"}, 5, {7, 16, 15, 7, 0, 15}},   // background above 15
      {{"7", "0", "15", "7", "0", "-1"}, 5, {7, 0, 15, 7, 0, -1}},     // negative
      {{"7", "0", "40000"}, 6, {7, 0, 0, 0, 0, 0}},                     // beyond 16 bits, at once
  };
  for (const Case& c : cases) {
    for (bool keyAfterThePage : {false, true}) {
      SetupRun s;
      s.console.Key("p").Key("5");
      for (const std::string& a : c.answers) s.console.Line(a);
      if (keyAfterThePage) s.console.Key(" ");
      EXPECT_FALSE(s.Run());
      EXPECT_EQ(s.program.state.userColors, c.kept);
      EXPECT_EQ(RolesOf(s.program.state.config), ColorSet(4));
      if (!keyAfterThePage) {
        EXPECT_EQ(s.run.Text(14, 12, 58),
                  "Please consult your documentation to remedy this error." +
                      numbers::PlainNumber(static_cast<float>(c.error)))
            << s.run.Dump();
        EXPECT_EQ(s.run.Row(22), std::string(80, ' '));  // no "S" was offered
      } else {
        EXPECT_EQ(s.run.Text(13, 30, 16), "<P>rogram Colors");
      }
    }
  }
  // Foreground 31 on background 15 is still a colour the screen shows.
  SetupRun edge;
  edge.console.Key("p").Key("5");
  for (const char* a : {"31", "15", "31", "31", "15", "31"}) edge.console.Line(a);
  edge.console.Key("s");
  EXPECT_FALSE(edge.Run());
  EXPECT_EQ(edge.program.state.config.menuHighlightColor, 31);
}

}  // namespace
}  // namespace qelvor::testing
