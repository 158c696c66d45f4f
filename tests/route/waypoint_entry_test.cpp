// Waypoint entry up to the hand-over to the airspeed screen: the asking
// block, the found path, the state default, the ending keys, the entry
// list, failures of the state files and the return-trip replay.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "entry_run.h"
#include "platform/files/dos_names.h"
#include "route/waypoint_files.h"

namespace qelvor::testing {
namespace {

const std::vector<std::string> kFoundTones = {"tone 2000 3", "tone 500 3"};

std::vector<std::string> Repeat(const std::vector<std::string>& v, int times) {
  std::vector<std::string> all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), v.begin(), v.end());
  return all;
}

TEST(WaypointEntry, TwoWaypointsFromTheDatabase) {
  EntryRun e;
  e.Waypoint("ORL", "FL").Waypoint("tpa").Done();
  ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen)) << e.run.Dump();
  EXPECT_TRUE(e.run.console.ScriptDone());
  ProgramRun& r = e.run;
  // The start screen left the cursor on row 9; each waypoint takes four rows.
  EXPECT_EQ(r.Text(9, 1, 21), "        WAYPOINT # 1 ");
  EXPECT_EQ(r.Attr(9, 9), e.HighlightAttr());
  EXPECT_EQ(r.Text(10, 1, 40), "    WAYPOINT INDENTIFIER          | ORL ");
  EXPECT_EQ(r.Attr(10, 5), e.TextAttr());
  EXPECT_EQ(r.Attr(10, 36), e.TextAttr());
  EXPECT_EQ(r.Attr(10, 37), e.HighlightAttr());
  EXPECT_EQ(r.Text(11, 1, 39), "        WAYPOINT STATE            | FL ");
  EXPECT_EQ(r.Attr(11, 37), e.HighlightAttr());
  EXPECT_EQ(r.Text(12, 1, 45), std::string(45, ' '));
  EXPECT_EQ(r.Text(12, 46, 35), "  [  ORLANDO EXECUTIVE  ]          ");
  EXPECT_EQ(r.Attr(12, 51), e.HighlightAttr());
  EXPECT_EQ(r.Text(13, 2, 19), "       WAYPOINT # 2");
  EXPECT_EQ(r.Text(14, 37, 4), "tpa ");  // echoed as typed
  // The default is written in the text colour where the answer goes.
  EXPECT_EQ(r.Text(15, 1, 40), "  WAYPOINT STATE <ENTER> if same  | FL  ");
  EXPECT_EQ(r.Attr(15, 37), e.TextAttr());
  EXPECT_EQ(r.Text(16, 46, 28), "  [  TAMPA INTERNATIONAL  ] ");
  EXPECT_EQ(r.Text(17, 2, 19), "       WAYPOINT # 3");
  EXPECT_EQ(r.Text(25, 2, 29), "<D>= Done, <L>= List Database");
  EXPECT_EQ(r.console.sounds, Repeat(kFoundTones, 2));

  // Hand-over: waypointCount is still the number being asked.
  const RouteTables& t = e.route();
  EXPECT_EQ(t.waypointCount, 3.0f);
  EXPECT_EQ(t.waypointIdent[1], "ORL");
  EXPECT_EQ(t.waypointIdent[2], "TPA");
  EXPECT_EQ(t.waypointState[1], "FL");
  EXPECT_EQ(t.waypointState[2], "FL");
  EXPECT_EQ(t.waypointLat[1], 28.0f + 32.7f / 60.0f);
  EXPECT_EQ(t.waypointLon[1], 81.0f + 19.9f / 60.0f);
  EXPECT_EQ(t.waypointLat[2], 27.0f + 58.5f / 60.0f);
  EXPECT_EQ(t.waypointLon[2], 82.0f + 32.0f / 60.0f);
  EXPECT_EQ(t.waypointVar[2], 3.0f);
  EXPECT_EQ(t.waypointFreq[1], "");
  EXPECT_EQ(t.waypointName, "TAMPA INTERNATIONAL");
  EXPECT_EQ(t.waypointVarText[1], "");  // only the manual form writes it
}

TEST(WaypointEntry, ThreeWaypointsWithLowerCaseAnswers) {
  EntryRun e;
  e.Waypoint("orl", "fl").Waypoint("tpa").Waypoint("vorl");
  e.run.console.Line("d");
  ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen)) << e.run.Dump();
  const RouteTables& t = e.route();
  EXPECT_EQ(t.waypointCount, 4.0f);
  EXPECT_EQ(t.waypointIdent[3], "VORL");
  EXPECT_EQ(t.waypointFreq[3], "112.2");
  EXPECT_EQ(t.waypointLat[3], 28.0f + 32.56f / 60.0f);
  // The state stays as typed; the default shown is upper case.
  EXPECT_EQ(t.waypointState[3], "fl");
  EXPECT_EQ(t.currentState, "fl");
  EXPECT_EQ(e.run.Text(19, 1, 40), "  WAYPOINT STATE <ENTER> if same  | FL  ");
  EXPECT_EQ(e.run.Text(20, 46, 23), "  [  ORLANDO VORTAC  ] ");
  EXPECT_EQ(e.run.Text(22, 37, 1), "d");
}

TEST(WaypointEntry, StateAnswerReplacesTheDefaultAndEnterKeepsIt) {
  EntryRun e;
  e.Waypoint("ORL", "FL").Waypoint("ATL", "ga").Waypoint("SAV").Done();
  ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen)) << e.run.Dump();
  const RouteTables& t = e.route();
  EXPECT_EQ(t.waypointState[2], "ga");
  EXPECT_EQ(t.waypointState[3], "ga");
  EXPECT_EQ(t.waypointLat[3], 32.0f + 7.6f / 60.0f);
  // Typed over the default "FL ": the answer, then the default's blank.
  EXPECT_EQ(e.run.Text(15, 37, 3), "ga ");
  EXPECT_EQ(e.run.Text(19, 1, 39), "  WAYPOINT STATE <ENTER> if same  | GA ");
  EXPECT_EQ(e.run.Text(20, 46, 29), "  [  SAVANNAH HILTON HEAD  ] ");
}

TEST(WaypointEntry, TenWaypointsThenTheAirspeedScreenWithoutAnEleventh) {
  EntryRun e;
  const char* kRoute[] = {"ORL", "TPA", "LAL", "GNV", "JAX", "DAB", "MLB", "PBI", "SRQ", "FMY"};
  e.Waypoint(kRoute[0], "FL");
  for (int i = 1; i < 10; ++i) e.Waypoint(kRoute[i]);
  ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen)) << e.run.Dump();
  EXPECT_TRUE(e.run.console.ScriptDone());
  EXPECT_EQ(e.route().waypointCount, 11.0f);
  EXPECT_EQ(e.route().waypointIdent[10], "FMY");
  EXPECT_EQ(e.run.console.sounds, Repeat(kFoundTones, 10));
  // Rows 1-24 scrolled; the hint line on row 25 did not.
  EXPECT_EQ(e.run.Text(23, 46, 19), "  [  PAGE FIELD  ] ");
  EXPECT_EQ(e.run.Row(24), std::string(80, ' '));
  EXPECT_EQ(e.run.Text(25, 65, 15), "<Q>= Quit/Abort");
  EXPECT_EQ(e.run.Dump().find("WAYPOINT # 11"), std::string::npos);
}

TEST(WaypointEntry, IdentifiersThatEndTheEntry) {
  struct Case {
    const char* typed;
    Next place;
  };
  const Case kCases[] = {{"", Next::AirspeedScreen},  {"D", Next::AirspeedScreen},
                         {"d", Next::AirspeedScreen}, {"q", Next::MainMenuFull},
                         {"Q", Next::MainMenuFull},   {"l", Next::ListDatabase}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    // At waypoint 1: no state is asked, nothing is looked up.
    EntryRun e;
    e.run.console.Line(c.typed);
    MainProgram& p = e.program;
    ASSERT_EQ(FlightLogChoice(p), Next::WaypointEntry);
    EXPECT_EQ(PlaceFor(WaypointEntry(p.flightLog)), c.place);
    EXPECT_EQ(p.state.route.waypointCount, 1.0f);
    EXPECT_EQ(e.run.Text(11, 1, 20), std::string(20, ' '));
    EXPECT_TRUE(e.run.console.sounds.empty());
  }
}

TEST(WaypointEntry, QuitKeepsTheRouteAndListResumesAtTheSameNumber) {
  EntryRun e;
  e.Waypoint("ORL", "FL");
  e.run.console.Line("q");
  ASSERT_TRUE(e.RunUntil(Next::MainMenuFull));
  EXPECT_EQ(e.route().waypointCount, 2.0f);
  EXPECT_EQ(e.route().waypointIdent[1], "ORL");

  EntryRun l;
  l.Waypoint("ORL", "FL");
  l.run.console.Line("L").Line("Q").Key(keys::kEnter);  // the listing quit at its state question
  l.Waypoint("TPA").Done();
  ASSERT_TRUE(l.RunUntil(Next::AirspeedScreen)) << l.run.Dump();
  ProgramRun& r = l.run;
  // The entry list: every waypoint up to the one asked, with what it holds.
  EXPECT_EQ(r.Row(1), std::string(80, ' '));
  EXPECT_EQ(r.Text(2, 1, 38), "        WAYPOINT # 1            -->ORL");
  EXPECT_EQ(r.Attr(2, 9), l.TextAttr());
  EXPECT_EQ(r.Row(3), std::string(80, ' '));
  EXPECT_EQ(r.Text(4, 1, 36), "        WAYPOINT # 2            -->L");
  EXPECT_EQ(r.Text(6, 2, 19), "       WAYPOINT # 2");
  EXPECT_EQ(r.Text(8, 1, 39), "  WAYPOINT STATE <ENTER> if same  | FL ");
  EXPECT_EQ(r.Text(9, 46, 28), "  [  TAMPA INTERNATIONAL  ] ");
  EXPECT_EQ(r.Text(25, 2, 29), "<D>= Done, <L>= List Database");
  EXPECT_EQ(r.Attr(25, 2), l.HighlightAttr());
  EXPECT_EQ(r.Text(25, 65, 15), "<Q>= Quit/Abort");
  EXPECT_EQ(l.route().waypointCount, 3.0f);
  EXPECT_EQ(l.route().waypointIdent[2], "TPA");
}

TEST(WaypointEntry, ResumeWithoutAFlightLogGoesToTheMainMenu) {
  EntryRun e;
  EXPECT_EQ(ResumeWaypointEntry(e.program.flightLog), FlightLogStep::WaypointEntry);
  EXPECT_EQ(WaypointEntry(e.program.flightLog), FlightLogStep::MainMenu);
}

TEST(WaypointEntry, CommaInAnAnswerIsRedoneFromStart) {
  EntryRun e;
  e.run.console.Line("OR,L");
  e.Waypoint("ORL", "FL").Done();
  ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen)) << e.run.Dump();
  EXPECT_EQ(e.run.Text(10, 37, 4), "OR,L");
  EXPECT_EQ(e.run.Text(11, 1, 16), "Redo from start ");
  EXPECT_EQ(e.run.Text(12, 1, 4), "ORL ");
  EXPECT_EQ(e.route().waypointIdent[1], "ORL");
  EXPECT_EQ(e.route().waypointLat[1], 28.0f + 32.7f / 60.0f);
}

// A paste of 5,000 characters stays in its field: the entry takes 255 of
// them, shows their end in the row, beeps once for the rest, and the next
// question comes on its own row. The paste wrapped over the next prompts,
// and the latitude went into a field no longer on the screen.
TEST(WaypointEntry, LongPastesStayInTheirFields) {
  const std::string paste(5000, 'W');
  const std::string kept(255, 'W');
  struct Case {
    const char* what;
    std::vector<std::string> before;  // lines typed before the paste
    int row, column;                  // the pasted field
  };
  const Case kCases[] = {
      {"identifier", {}, 10, 37},
      {"first state", {"ORL"}, 11, 37},
      {"later state", {"ORL", "FL", "TPA"}, 15, 37},
      {"name", {"ZZZ", "FL"}, 5, 60},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EntryRun e;
    for (const std::string& line : c.before) e.run.console.Line(line);
    e.run.console.Type(paste);  // still in the entry: the field as it stands
    ASSERT_FALSE(e.RunUntil(Next::AirspeedScreen));
    ProgramRun& r = e.run;
    const int cells = 80 - c.column + 1;
    EXPECT_EQ(r.Text(c.row, c.column, cells), std::string(cells - 1, 'W') + " ") << r.Dump();
    EXPECT_EQ(r.screen().CursorRow(), c.row);
    EXPECT_EQ(r.screen().CursorColumn(), 80);
    EXPECT_EQ(r.Text(c.row + 1, 1, 80).find('W'), std::string::npos);
    EXPECT_EQ(r.console.beeps, 1);
  }
  // Enter after the paste: the next question on the next row.
  EntryRun ident;
  ident.run.console.Line(paste);
  ASSERT_FALSE(ident.RunUntil(Next::AirspeedScreen));
  EXPECT_EQ(ident.run.Text(11, 1, 36), "        WAYPOINT STATE            | ");
  EXPECT_EQ(ident.route().waypointIdent[1], kept);
  // The name is kept as far as the entry takes it, and the form goes on
  // field by field.
  EntryRun e;
  e.Waypoint("ZZZ", "FL").Form(paste, "28", "30", "81", "15", "2", "");
  e.run.console.Key("Y").Key("N");
  e.Done();
  ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen)) << e.run.Dump();
  EXPECT_EQ(e.route().waypointName, kept);
  EXPECT_EQ(e.route().waypointLat[1], 28.5f);
  EXPECT_EQ(e.route().waypointLon[1], 81.25f);
}

// A waypoint opposite the one before it is refused at once, the leg named,
// and the same number asked again: the leg failed as a division by zero
// only after the speeds. The poles are no such pair: that leg has its
// course.
TEST(WaypointEntry, AWaypointOppositeThePreviousOneIsRefused) {
  struct Case {
    const char* what;
    const char* lat2;
    const char* lon2;
    bool refused;
  };
  const Case kCases[] = {
      {"the antipode", "-10", "160", true},
      {"the pole to pole leg", "-90", "160", false},
      {"just short of the antipode", "-10", "159.9", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EntryRun e;
    const char* lat1 = std::string(c.lat2) == "-90" ? "90" : "10";
    e.Waypoint("ZA1", "FL").Form("ONE", lat1, "0", "-20", "0", "", "");
    e.run.console.Key("Y").Key("N");
    e.Waypoint("ZA2").Form("TWO", c.lat2, "0", c.lon2, "0", "", "");
    e.run.console.Key("Y").Key("N");
    e.Done();
    ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen)) << e.run.Dump();
    const std::string notice = "  No course from ZA1 to ZA2: they are opposite points of the globe";
    EXPECT_EQ(e.run.screen().ToString().find(notice) != std::string::npos, c.refused)
        << e.run.Dump();
    EXPECT_EQ(e.route().waypointCount, c.refused ? 2.0f : 3.0f);
  }
}

// The identifier on the chart: the ICAO form of an identifier the state's
// file holds without its prefix is that waypoint, under the file's
// identifier; anything else not in the file still opens the manual form.
TEST(WaypointEntry, IcaoIdentifiersAreFoundUnderTheDatabasesIdentifier) {
  // A private field named KXYZ after a field XYZ, as a pilot may have saved it.
  const std::string privateField =
      "XYZ,XYZ FIELD,40,1,74,1,12,\r\nKXYZ,KXYZ PRIVATE,40,2.5,74,2,12,\r\n";
  struct Case {
    const char* typed;
    const char* state;
    std::string file;    // "" for the shipped file of the state, "facts" for
                         // the fixture's state file and its airport facts
    const char* ident;   // what the route holds; "" when the manual form opens
  };
  const Case cases[] = {
      // ICAO identifiers that are not the FAA's with a prefix, from the facts.
      {"PAFA", "AK", "facts", "FAI"},
      {"phog", "hi", "facts", "OGG"},
      {"KTEB", "NJ", "facts", "TEB"},
      {"KXYZ", "NJ", "facts", "KXYZ"},
      {"KTEB", "NJ", "", "TEB"},
      {"PANC", "AK", "", "ANC"},
      {"phnl", "hi", "", "HNL"},
      {"KXYZ", "NJ", privateField, "KXYZ"},
      {"KZZZ", "NJ", "", ""},
      {"PTEB", "NJ", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EntryRun e;
    const std::string file = ToUpperDos(c.state) + ".FIL";
    if (c.file == "facts") {
      for (const std::string& name : {file, std::string("FACTS.TXT")})
        e.run.Write(name, ReadHostFile(SourcePath("tests/fixtures/facts/" + name)));
    } else {
      e.run.Write(file, c.file.empty() ? ReadHostFile(SourcePath("data/waypoints/" + file))
                                       : c.file);
    }
    e.Waypoint(c.typed, c.state).Done();
    const bool found = *c.ident != '\0';
    ASSERT_EQ(e.RunUntil(Next::AirspeedScreen), found) << e.run.Dump();
    if (!found) {
      EXPECT_EQ(e.run.Text(2, 33, 15), "NOT IN DATABASE") << e.run.Dump();
      EXPECT_EQ(e.route().waypointIdent[1], ToUpperDos(c.typed));
      continue;
    }
    const std::optional<WaypointRecord> record =
        LookupWaypoint(e.run.files, "", c.ident, c.state);
    ASSERT_TRUE(record);
    EXPECT_EQ(e.run.Text(10, 37, 5), std::string(c.typed) + " ");  // echoed as typed
    EXPECT_EQ(e.run.Text(12, 46, static_cast<int>(record->name.size()) + 7),
              "  [  " + record->name + "  ") << e.run.Dump();
    EXPECT_EQ(e.run.console.sounds, kFoundTones);
    const RouteTables& t = e.route();
    EXPECT_EQ(t.waypointIdent[1], c.ident);
    EXPECT_EQ(t.waypointState[1], c.state);
    EXPECT_EQ(t.waypointLat[1], record->latDeg + record->latMin / 60.0f);
    EXPECT_EQ(t.waypointLon[1], record->lonDeg + record->lonMin / 60.0f);
    EXPECT_EQ(t.waypointVar[1], record->variation);
  }
}

// A state whose file cannot be read goes to the error page and, the section
// being "fltlog", to a fresh Flight Log with empty tables.
TEST(WaypointEntry, StateWithoutAFileStartsTheFlightLogOver) {
  struct Case {
    const char* state;
    int notAvailablePages;  // bad file name: the not-available screen first
    const char* message;
    const char* number;
  };
  const Case kCases[] = {
      {"TX", 0, "                  The file you tried to access was not found", " 53 "},
      {"", 0, "                  The file you tried to access was not found", " 53 "},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.state);
    EntryRun page;
    page.Waypoint("ORL", c.state);
    ASSERT_FALSE(page.RunUntil(Next::AirspeedScreen));
    if (c.notAvailablePages != 0) {
      EXPECT_EQ(page.run.Text(10, 25, 28), "This selection not available");
      EntryRun next;
      next.Waypoint("ORL", c.state);
      next.run.console.Key("x");
      ASSERT_FALSE(next.RunUntil(Next::AirspeedScreen));
      EXPECT_EQ(next.run.Text(10, 25, 28), "This selection not available");  // left standing
      EXPECT_EQ(next.run.Text(14, 12, 59),
                std::string("Please consult your documentation to remedy this error:") + c.number);
    } else {
      EXPECT_EQ(page.run.Text(12, 1, 60), c.message);
      EXPECT_EQ(page.run.Text(14, 12, 59),
                std::string("Please consult your documentation to remedy this error:") + c.number);
    }

    EntryRun e;
    e.Waypoint("ORL", c.state);
    for (int i = 0; i <= c.notAvailablePages; ++i) e.run.console.Key("x");
    e.run.console.Line("");
    ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen)) << e.run.Dump();
    EXPECT_EQ(e.program.state.sectionKey, SectionKey::FltLog);
    EXPECT_EQ(e.route().waypointCount, 1.0f);
    EXPECT_EQ(e.route().waypointIdent[1], "");  // "ORL" was stored before the lookup failed
    EXPECT_EQ(e.route().currentState, "");
    EXPECT_EQ(e.run.Text(3, 21, 40), "               FLIGHT LOG               ");
    EXPECT_EQ(e.run.Text(9, 2, 19), "       WAYPOINT # 1");
    EXPECT_EQ(e.run.Text(10, 1, 36), "    WAYPOINT INDENTIFIER          | ");
  }
}

// What the report's "R" leaves: the copies, the count, the flag, a clear screen.
void PrepareReturnTrip(RouteTables& t, const std::vector<std::string>& idents,
                       const std::vector<std::string>& states) {
  for (std::size_t i = 0; i < idents.size(); ++i) {
    t.returnIdent[i + 1] = idents[i];
    t.returnState[i + 1] = states[i];
  }
  t.returnCount = static_cast<float>(idents.size());
  t.waypointLimit = t.returnCount;
  t.waypointCount = 1;
  t.returnTripActive = 1;
  t.recalcGroundSpeed = 95;
}

TEST(WaypointEntry, ReturnTripReplaysTheRouteBackwardsWithoutAsking) {
  EntryRun e;
  ASSERT_EQ(FlightLogChoice(e.program), Next::WaypointEntry);
  PrepareReturnTrip(e.route(), {"ORL", "TPA", "VORL"}, {"fl", "FL", "fl"});
  e.run.screen().Clear();
  EXPECT_EQ(WaypointEntry(e.program.flightLog), FlightLogStep::AirspeedScreen);  // no key was needed
  const RouteTables& t = e.route();
  EXPECT_EQ(t.waypointCount, 4.0f);
  EXPECT_EQ(t.recalcGroundSpeed, 0.0f);
  EXPECT_EQ(t.returnTripActive, 1.0f);
  EXPECT_EQ(t.waypointIdent[1], "VORL");
  EXPECT_EQ(t.waypointIdent[2], "TPA");
  EXPECT_EQ(t.waypointIdent[3], "ORL");
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(t.waypointState[n], "FL") << n;
  EXPECT_EQ(t.waypointLat[1], 28.0f + 32.56f / 60.0f);
  EXPECT_EQ(t.waypointFreq[1], "112.2");
  EXPECT_EQ(t.waypointLon[3], 81.0f + 19.9f / 60.0f);

  ProgramRun& r = e.run;
  EXPECT_EQ(r.Text(1, 1, 21), "        WAYPOINT # 1 ");
  EXPECT_EQ(r.Attr(1, 9), e.HighlightAttr());
  EXPECT_EQ(r.Text(2, 1, 41), "    WAYPOINT INDENTIFIER          | VORL ");
  EXPECT_EQ(r.Attr(2, 5), e.TextAttr());
  EXPECT_EQ(r.Attr(2, 37), e.HighlightAttr());
  EXPECT_EQ(r.Text(3, 1, 39), "        WAYPOINT STATE            | fl ");  // the copy as stored
  EXPECT_EQ(r.Attr(3, 37), e.HighlightAttr());
  EXPECT_EQ(r.Text(4, 46, 23), "  [  ORLANDO VORTAC  ] ");
  EXPECT_EQ(r.Text(5, 2, 19), "       WAYPOINT # 2");
  EXPECT_EQ(r.Text(7, 1, 39), "        WAYPOINT STATE            | FL ");
  EXPECT_EQ(r.Text(12, 46, 26), "  [  ORLANDO EXECUTIVE  ] ");
  EXPECT_EQ(r.console.sounds, Repeat(kFoundTones, 3));
}

TEST(WaypointEntry, ReturnTripWaypointNotFoundComesBackUntilConfirmed) {
  EntryRun e;
  ASSERT_EQ(FlightLogChoice(e.program), Next::WaypointEntry);
  PrepareReturnTrip(e.route(), {"ORL", "ZZZ"}, {"FL", "FL"});
  e.run.screen().Clear();
  e.Form("Nowhere", "27", "30", "81", "0", "2", "");
  e.run.console.Key("A");
  e.Form("Nowhere", "27", "30", "81", "0", "2", "");
  e.run.console.Key("Y").Key("N");
  ASSERT_TRUE(e.RunUntil(Next::AirspeedScreen, Next::WaypointEntry)) << e.run.Dump();
  const std::vector<std::string> expected = {"tone 100 6", "tone 100 6", "tone 2000 3",
                                             "tone 500 3"};
  EXPECT_EQ(e.run.console.sounds, expected);
  const RouteTables& t = e.route();
  EXPECT_EQ(t.waypointCount, 3.0f);
  EXPECT_EQ(t.waypointIdent[1], "ZZZ");
  EXPECT_EQ(t.waypointLat[1], 27.5f);
  EXPECT_EQ(t.waypointVar[1], 2.0f);
  EXPECT_EQ(t.waypointIdent[2], "ORL");
  EXPECT_EQ(e.run.Read("FL.FIL"), Fixture("FL.FIL"));
}

}  // namespace
}  // namespace qelvor::testing
