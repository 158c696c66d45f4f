// The manual-entry form of a waypoint the database does not hold: layout,
// defaults, confirmation, the save question, the append and its failures.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "entry_run.h"

namespace qelvor::testing {
namespace {

const char* const kFormLabels[][2] = {
    {"5", "    Type the name of the WAYPOINT: eg Orlando, or <Q>uit | "},
    {"7", "    Enter Latitude of waypoint in degrees   | "},
    {"8", "    Enter Latitude of waypoint in minutes   | "},
    {"10", "    Enter Longitude of waypoint in degrees  | "},
    {"11", "    Enter Longitude of waypoint in minutes  | "},
    {"14", "   Enter the magnetic variation of the waypoint | "},
    {"16", "    Enter the frequency of the VOR/WAYPOINT     | "},
};

// The form's rows with these values after the labels.
void ExpectForm(const ProgramRun& r, const std::vector<std::string>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int row = std::stoi(kFormLabels[i][0]);
    const std::string line = std::string(kFormLabels[i][1]) + values[i];
    EXPECT_EQ(r.Text(row, 1, static_cast<int>(line.size()) + 1), line + " ") << "row " << row;
  }
  EXPECT_EQ(r.Text(13, 1, 69),
            "   (Enter Variation West as a POS # and Variation East as a NEG(-) #)");
}

TEST(ManualEntry, FormLayoutAndConfirmationLines) {
  EntryRun e;
  e.Waypoint("ORL", "FL").Waypoint("X04");
  e.Form("Apopka", "28", "42.4", "81", "34.9", "-3", "122.8");
  ASSERT_FALSE(e.RunUntil(Next::AirspeedScreen));  // waits at the confirmation
  ProgramRun& r = e.run;
  EXPECT_EQ(r.Row(1), std::string(80, ' '));
  EXPECT_EQ(r.Text(2, 1, 48), std::string(32, ' ') + "NOT IN DATABASE ");
  EXPECT_EQ(r.Attr(2, 33), e.HighlightAttr());
  ExpectForm(r, {"Apopka", "28", "42.4", "81", "34.9", "-3", "122.8"});
  EXPECT_EQ(r.Attr(5, 5), e.TextAttr());
  EXPECT_EQ(r.Attr(5, 60), e.HighlightAttr());  // typed values in the highlight colour
  EXPECT_EQ(r.Attr(16, 51), e.HighlightAttr());
  EXPECT_EQ(r.Text(18, 15, 31), "    Is this correct? TYPE <Y>es");
  EXPECT_EQ(r.Text(19, 15, 30), "                          <N>o");
  EXPECT_EQ(r.Text(20, 15, 35), "                          <A>bandon");
  EXPECT_EQ(r.Attr(20, 41), e.HighlightAttr());
  EXPECT_EQ(r.console.sounds.back(), "tone 100 6");
}

TEST(ManualEntry, SavedWaypointIsAppendedAndFoundLater) {
  EntryRun ask;
  ask.Waypoint("ORL", "FL").Waypoint("X04");
  ask.Form("Apopka", "28", "42.4", "81", "34.9", "-3", "122.8");
  ask.run.console.Key("Z").Key("Y");
  ASSERT_FALSE(ask.RunUntil(Next::AirspeedScreen));  // waits at the save question
  EXPECT_EQ(ask.run.Text(10, 1, 70),
            "   DO YOU WANT TO SAVE THIS WAYPOINT TO THE DATA FILE?  <Y>es or <N>o:");
  EXPECT_EQ(ask.run.Row(18), std::string(80, ' '));
  EXPECT_EQ(ask.run.console.beeps, 1);  // "Z" at the confirmation

  EntryRun e;
  e.Waypoint("ORL", "FL").Waypoint("X04");
  e.Form("Apopka", "28", "42.4", "81", "34.9", "-3", "122.8");
  e.run.console.Key("Y").Key("y");
  e.Waypoint("x04").Done();
  ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen)) << e.run.Dump();
  EXPECT_TRUE(e.run.console.ScriptDone());
  EXPECT_EQ(e.run.Read("FL.FIL"), Fixture("FL.FIL") + "X04,Apopka,28,42.4,81,34.9,-3,122.8\r\n");
  const RouteTables& t = e.route();
  EXPECT_EQ(t.waypointCount, 4.0f);
  EXPECT_EQ(t.waypointLat[2], 28.0f + 42.4f / 60.0f);
  EXPECT_EQ(t.waypointLon[2], 81.0f + 34.9f / 60.0f);
  EXPECT_EQ(t.waypointVar[2], -3.0f);
  EXPECT_EQ(t.waypointVarText[2], "-3");
  EXPECT_EQ(t.waypointFreq[2], "122.8");
  // Waypoint 3 comes from the record just written.
  EXPECT_EQ(t.waypointLat[3], t.waypointLat[2]);
  EXPECT_EQ(t.waypointVar[3], -3.0f);
  EXPECT_EQ(t.waypointFreq[3], "122.8");
  EXPECT_EQ(e.program.state.listingCopyOf, "");

  // After the form: the entry list, then waypoint 3 asked below it.
  ProgramRun& r = e.run;
  EXPECT_EQ(r.Text(2, 1, 38), "        WAYPOINT # 1            -->ORL");
  EXPECT_EQ(r.Text(4, 1, 38), "        WAYPOINT # 2            -->X04");
  EXPECT_EQ(r.Text(6, 2, 19), "       WAYPOINT # 3");
  EXPECT_EQ(r.Text(9, 46, 15), "  [  Apopka  ] ");
  EXPECT_EQ(r.Text(25, 2, 29), "<D>= Done, <L>= List Database");
  const std::vector<std::string> sounds = {"tone 2000 3", "tone 500 3", "tone 100 6",
                                           "tone 2000 3", "tone 500 3"};
  EXPECT_EQ(r.console.sounds, sounds);
}

TEST(ManualEntry, NextFormOffersThePreviousManualWaypointsTexts) {
  EntryRun first;
  first.Waypoint("AAA", "FL").Form("First", "28", "30", "81", "15", "4", "118.0");
  first.run.console.Key("Y").Key("N");
  first.Waypoint("BBB");
  ASSERT_FALSE(first.RunUntil(Next::AirspeedScreen));  // waits at the second form's name
  // The name starts empty; variation and frequency are those of waypoint 2.
  ExpectForm(first.run, {"", "28", "30", "81", "15", "", ""});

  EntryRun e;
  e.Waypoint("AAA", "FL").Form("First", "28", "30", "81", "15", "4", "118.0");
  e.run.console.Key("Y").Key("N");
  e.Waypoint("BBB").Form("", "", "", "", "", "", "");
  e.run.console.Key("Y").Key("N");
  e.run.console.Line("");
  ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen)) << e.run.Dump();
  const RouteTables& t = e.route();
  EXPECT_EQ(t.waypointLat[2], 28.5f);
  EXPECT_EQ(t.waypointLon[2], 81.25f);
  EXPECT_EQ(t.waypointVar[1], 4.0f);
  EXPECT_EQ(t.waypointVar[2], 0.0f);
  EXPECT_EQ(t.waypointFreq[2], "");
  EXPECT_EQ(t.waypointName, "");
  EXPECT_EQ(e.run.Read("FL.FIL"), Fixture("FL.FIL"));  // "N": nothing saved
}

TEST(ManualEntry, AbandonedFormAsksTheSameWaypointAgain) {
  struct Case {
    const char* what;
    std::vector<std::string> form;  // entries before leaving
    const char* key;                // confirmation key, "" for none
  };
  const Case kCases[] = {
      {"Q as the name", {"Q"}, ""},
      {"q as the name", {"q"}, ""},
      {"A on the confirmation", {"Left", "1", "2", "3", "4", "5", "6"}, "A"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EntryRun e;
    e.Waypoint("ORL", "FL").Waypoint("ZZZ");
    for (const std::string& entry : c.form) e.run.console.Line(entry);
    if (c.key[0] != '\0') e.run.console.Key(c.key);
    e.Waypoint("TPA").Done();
    ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen)) << e.run.Dump();
    EXPECT_EQ(e.run.Text(4, 1, 38), "        WAYPOINT # 2            -->ZZZ");
    EXPECT_EQ(e.run.Text(6, 2, 19), "       WAYPOINT # 2");
    EXPECT_EQ(e.run.Text(9, 46, 28), "  [  TAMPA INTERNATIONAL  ] ");
    EXPECT_EQ(e.route().waypointCount, 3.0f);
    EXPECT_EQ(e.route().waypointIdent[2], "TPA");
    EXPECT_EQ(e.route().waypointName, "TAMPA INTERNATIONAL");
    EXPECT_EQ(e.run.Read("FL.FIL"), Fixture("FL.FIL"));
  }
}

// An abandoned form leaves nothing behind: a variation or frequency kept
// as the next form's default was saved with the next waypoint and gave
// every course from it a wrong variation.
TEST(ManualEntry, AfterAnAbandonTheNextFormStartsEmpty) {
  for (const char* leave : {"A", "Q"}) {
    SCOPED_TRACE(leave);
    for (bool confirm : {false, true}) {
      EntryRun e;
      e.Waypoint("ZX1", "FL");
      if (leave[0] == 'A') {
        e.Form("ONE", "10", "30", "20", "30", "3", "117.5");
        e.run.console.Key("A");
      } else {
        e.run.console.Line("Q");
      }
      e.Waypoint("ZX2", "FL");
      if (!confirm) {
        ASSERT_FALSE(e.RunUntil(Next::AirspeedScreen));  // waits at the second form's name
        ExpectForm(e.run, {"", "", "", "", "", "", ""});
        continue;
      }
      e.Form("TWO", "11", "0", "21", "0", "", "");
      e.run.console.Key("Y").Key("Y");
      e.Done();
      ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen)) << e.run.Dump();
      EXPECT_EQ(e.run.Read("FL.FIL"), Fixture("FL.FIL") + "ZX2,TWO,11,0,21,0,,\r\n");
      EXPECT_EQ(e.route().waypointVar[1], 0.0f);
    }
  }
}

// An abandoned form gives back the values it opened with: they stay the
// defaults of the next form, an Enter keeps them, and nothing typed into
// the abandoned one is left.
TEST(ManualEntry, AbandonKeepsTheValuesTheFormOpenedWith) {
  for (const char* leave : {"A", "Q"}) {
    for (bool confirm : {false, true}) {
      SCOPED_TRACE(std::string(leave) + (confirm ? " then confirmed" : ""));
      EntryRun e;
      e.Waypoint("ZX1", "FL").Form("ONE", "10", "30", "20", "30", "3", "117.5");
      e.run.console.Key("Y").Key("N");
      e.Waypoint("ZX2");
      if (leave[0] == 'A') {
        e.Form("TWO", "11", "0", "21", "0", "9", "122.8");
        e.run.console.Key("A");
      } else {
        e.run.console.Line("Q");
      }
      e.Waypoint("ZX2");
      if (!confirm) {
        ASSERT_FALSE(e.RunUntil(Next::AirspeedScreen));  // waits at the third form's name
        ExpectForm(e.run, {"", "10", "30", "20", "30", "", ""});
        continue;
      }
      e.Form("", "", "", "", "", "", "");
      e.run.console.Key("Y").Key("Y");
      e.Done();
      ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen)) << e.run.Dump();
      EXPECT_EQ(e.run.Read("FL.FIL"), Fixture("FL.FIL") + "ZX2,,10,30,20,30,,\r\n");
      EXPECT_EQ(e.route().waypointVar[2], 0.0f);
    }
  }
}

// A value typed over a longer one shown leaves none of the old one on the row.
TEST(ManualEntry, AShorterValueTypedOverTheShownOneClearsIt) {
  EntryRun e;
  e.Waypoint("ZZZ", "FL").Form("SECOND", "28", "30", "81", "15", "2ND", "117.5");
  e.run.console.Key("N");
  e.Form("S", "  2", "3", "8", "1", "0", "1");  // blanks around an answer are dropped
  ASSERT_FALSE(e.RunUntil(Next::AirspeedScreen));  // waits at the confirmation
  ExpectForm(e.run, {"S", "2", "3", "8", "1", "0", "1"});
}

// A hand-typed position must be on the globe and a plain number: one off
// it was saved and gave legs of thousands of miles.
TEST(ManualEntry, PositionsOffTheGlobeAreAskedAgain) {
  struct Case {
    const char* what;
    std::size_t field;  // 1 latitude degrees .. 4 longitude minutes
    const char* refused;
  };
  const Case kCases[] = {
      {"latitude beyond 90", 1, "91"},
      {"latitude beyond -90", 1, "-90.5"},
      {"latitude minutes of 60", 2, "60"},
      {"latitude 90 with minutes", 2, "0.5"},  // after degrees "90"
      {"longitude beyond 180", 3, "181"},
      {"longitude minutes beyond 60", 4, "75"},
      {"negative minutes of 60", 4, "-60"},
      {"a letter inside", 1, "4X30"},
      {"an exponent", 3, "1e9"},
      {"a word", 2, "abc"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> form = {"Edge", c.field == 2 ? "90" : "-90", "0", "-180", "59.9",
                                     "5", "122.8"};
    EntryRun e;
    e.Waypoint("ZZZ", "FL");
    for (std::size_t i = 0; i < form.size(); ++i) {
      if (i == c.field) e.run.console.Line(c.refused);
      e.run.console.Line(form[i]);
    }
    e.run.console.Key("Y").Key("Y");
    e.Done();
    ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen)) << e.run.Dump();
    const std::string line = "ZZZ,Edge," + form[1] + ",0,-180,59.9,5,122.8\r\n";
    EXPECT_EQ(e.run.Read("FL.FIL"), Fixture("FL.FIL") + line);
    EXPECT_FLOAT_EQ(e.route().waypointLon[1], -180.0f + 59.9f / 60.0f);
  }
  // The refusal is shown below the form with its reason, the field empty
  // for the new value: minutes of 60 at 90 degrees were refused without
  // one.
  struct Shown {
    std::vector<std::string> typed;  // name first
    const char* reason;
    int row;  // the field asked again
  };
  const Shown kShown[] = {
      {{"Edge", "28", "61"}, "minutes must be below 60", 8},
      {{"Edge", "90", "60"}, "minutes must be below 60", 8},
      {{"Edge", "90", "0.5"}, "at 90 degrees the minutes must be 0", 8},
      {{"Edge", "91"}, "latitude is at most 90 degrees", 7},
      {{"Edge", "0", "0", "180", "1"}, "at 180 degrees the minutes must be 0", 11},
      {{"Edge", "0", "0", "200"}, "longitude is at most 180 degrees", 10},
      {{"Edge", "28N"}, "type a plain number, as 28 or 42.5", 7},
  };
  for (const Shown& c : kShown) {
    SCOPED_TRACE(c.reason);
    EntryRun shown;
    shown.Waypoint("ZZZ", "FL");
    for (const std::string& line : c.typed) shown.run.console.Line(line);
    ASSERT_FALSE(shown.RunUntil(Next::AirspeedScreen));
    const std::string notice = std::string("Redo from start: ") + c.reason;
    EXPECT_EQ(shown.run.Text(22, 1, 80), "    " + notice + std::string(76 - notice.size(), ' '));
    EXPECT_EQ(shown.run.screen().CursorRow(), c.row);
    std::vector<std::string> values(c.typed.begin(), c.typed.end() - 1);
    values.push_back("");
    ExpectForm(shown.run, values);
  }
}

TEST(ManualEntry, VariationTextsThatAreNotNumbersCountAsZero) {
  EntryRun e;
  e.Waypoint("ZZZ", "FL");
  e.run.console.Line("Apopka, FL").Line("Apopka");  // a comma: redo from start
  for (const char* s : {"", "30", "8", "", "W5", ""}) e.run.console.Line(s);
  e.run.console.Key("Y").Key("Y");
  e.run.console.Line("");
  ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen)) << e.run.Dump();
  const RouteTables& t = e.route();
  EXPECT_EQ(t.waypointName, "Apopka");
  EXPECT_EQ(t.waypointLat[1], 0.5f);
  EXPECT_EQ(t.waypointLon[1], 8.0f);
  EXPECT_EQ(t.waypointVar[1], 0.0f);
  EXPECT_EQ(t.waypointVarText[1], "W5");
  // The texts go to the file as typed.
  EXPECT_EQ(e.run.Read("FL.FIL"), Fixture("FL.FIL") + "ZZZ,Apopka,,30,8,,W5,\r\n");
}

TEST(ManualEntry, VariationTextHasNoExponent) {
  EntryRun e;
  e.Waypoint("ZZZ", "FL").Form("Apopka", "20", "30", "8", "15", "-2E1", "");
  e.run.console.Key("Y").Key("N");
  e.Done();
  ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen)) << e.run.Dump();
  EXPECT_EQ(e.route().waypointVar[1], -2.0f);
}

// A comma is refused in place: the re-ask went to the next row and left
// row 7 reading "Orlando FLLatitude of waypoint in degrees".
TEST(ManualEntry, RedoFromStartOnTheForm) {
  EntryRun e;
  e.Waypoint("ZZZ", "FL");
  e.run.console.Line("Orlando, FL");
  ASSERT_FALSE(e.RunUntil(Next::AirspeedScreen));
  EXPECT_EQ(e.run.Text(22, 5, 16), "Redo from start ");
  ExpectForm(e.run, {"", "", "", "", "", "", ""});
  EXPECT_EQ(e.run.Row(6), std::string(80, ' '));
  EXPECT_EQ(e.run.screen().CursorRow(), 5);
  EXPECT_EQ(e.run.screen().CursorColumn(), 60);
}

TEST(MouseManualEntry, KeysBeforePointerRowsAndTheSaveQuestionByColumn) {
  struct Case {
    const char* what;
    int saveClickColumn;  // 0: key "Y" with the pointer on column 67
    bool saved;
  };
  const Case kCases[] = {{"click on the Y", 58, true}, {"Y on the N's column", 0, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EntryRun e(true);
    e.Waypoint("ZZZ", "FL").Form("Mouse", "28", "0", "81", "0", "1", "");
    // "Y" with the pointer resting on row 19 reads as "N": the form again.
    e.run.console.MoveMouse(19, 40).Key("Y");
    e.Form("", "", "", "", "", "", "");
    e.run.console.Click(18, 20);
    e.run.console.Key("Z");  // pointer back at row 21, column 25: nothing
    if (c.saveClickColumn != 0) {
      e.run.console.Click(10, c.saveClickColumn);
    } else {
      e.run.console.MoveMouse(10, 67).Key("Y");
    }
    e.run.console.Line("");
    ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen)) << e.run.Dump();
    EXPECT_EQ(e.run.console.beeps, 1);
    EXPECT_EQ(e.run.console.sounds.front(), "tone 100 6");
    EXPECT_EQ(e.route().waypointLat[1], 28.0f);
    EXPECT_EQ(e.run.Read("FL.FIL"),
              Fixture("FL.FIL") + (c.saved ? "ZZZ,Mouse,28,0,81,0,1,\r\n" : ""));
  }
  // The form after "N": no "NOT IN DATABASE", the typed values as defaults.
  EntryRun again(true);
  again.Waypoint("ZZZ", "FL").Form("Mouse", "28", "0", "81", "0", "1", "");
  again.run.console.MoveMouse(19, 40).Key("Y");
  ASSERT_FALSE(again.RunUntil(Next::AirspeedScreen));
  EXPECT_EQ(again.run.Row(2), std::string(80, ' '));
  ExpectForm(again.run, {"Mouse", "28", "0", "81", "0", "1", ""});
  EXPECT_EQ(again.run.Row(18), std::string(80, ' '));
}

// A read-only state file: the error page says why, the file keeps its
// records, and the Flight Log starts over.
TEST(ManualEntry, ReadOnlyStateFileAtTheSave) {
  for (bool afterPage : {false, true}) {
    SCOPED_TRACE(afterPage);
    EntryRun e;
    // No write bits: a read-only file to the DOS layer, also for root.
    ASSERT_EQ(::chmod((e.run.dir.Path() + "/FL.FIL").c_str(), 0444), 0);
    e.Waypoint("ORL", "FL").Waypoint("ZZZ").Form("Locked", "28", "0", "81", "0", "1", "");
    e.run.console.Key("Y").Key("Y");
    if (!afterPage) {
      ASSERT_FALSE(e.RunUntil(Next::AirspeedScreen));
      EXPECT_EQ(e.run.Text(12, 1, 68),
                "        This disk is write protected.  Please remove the protection.");
      EXPECT_EQ(e.run.Text(14, 12, 59),
                "Please consult your documentation to remedy this error: 70 ");
    } else {
      e.run.console.Key("x").Line("");
      ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen)) << e.run.Dump();
      EXPECT_EQ(e.route().waypointCount, 1.0f);
      EXPECT_EQ(e.route().waypointIdent[1], "");
      EXPECT_EQ(e.run.Text(3, 21, 40), "               FLIGHT LOG               ");
    }
    EXPECT_EQ(e.run.Read("FL.FIL"), Fixture("FL.FIL"));
  }
}

}  // namespace
}  // namespace qelvor::testing
