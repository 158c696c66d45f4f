// The entry screen, its confirmation and the balance report on the screen
// and on the printer.

#include "weightbalance/entry_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "weightbalance/balance_report.h"
#include "weightbalance/weight_balance_run.h"

namespace qelvor::testing {
namespace {

TEST(EntryScreen, ShowsTheWorkingRecordAtItsPlaces) {
  WbRun wb;
  wb.aircraft().aircraftName = "N172SP";
  wb.aircraft().description = "Skyhawk";
  wb.aircraft().maxGrossWeight = 2450;
  wb.aircraft().armAuxFuel = -3.5f;
  wb.Key("1");
  EXPECT_FALSE(wb.Run());
  const Configuration& c = wb.colors;
  EXPECT_EQ(wb.Text(2, 24, 33), "Make all weight entries in pounds");
  EXPECT_EQ(wb.Text(3, 20, 40), "To delete a number replace it with a '0'");
  EXPECT_EQ(wb.Attr(2, 24), wb.Pair(c.highlightColor, c.backgroundColor));
  EXPECT_EQ(wb.Text(5, 10, 28), "AIRCRAFT............| N172SP");
  EXPECT_EQ(wb.Text(6, 10, 29), "DESCRIPTION.........| Skyhawk");
  EXPECT_EQ(wb.Attr(5, 10), wb.Pair(c.textColor, c.backgroundColor));
  EXPECT_EQ(wb.Text(7, 10, 27), "MAX GROSS WEIGHT....| 2450 ");
  EXPECT_EQ(wb.Text(8, 10, 24), "FUEL WT-LBS PER GAL.| 0 ");
  // Left values: sign at column 31, first digit at 32; right ones at 63, 64.
  const std::pair<int, const char*> left[] = {
      {9, "AC EMPTY WEIGHT.....|"}, {10, "QUARTS OF OIL.......|"}, {11, "PILOT WEIGHT........|"},
      {12, "CO-PILOT WEIGHT.....|"}, {13, "CENTER SEAT WEIGHT..|"}, {14, "REAR SEAT WEIGHT....|"},
      {15, "BAGGAGE WEIGHT......|"}, {16, "AUX BAGGAGE WEIGHT..|"}, {17, "OTHER WEIGHT........|"},
      {18, "MAIN FUEL..(gals)...|"}, {19, "AUX FUEL...(gals)...|"}};
  const char* right[] = {"ARM AIRCRAFT....|", "ARM OIL.........|", "ARM PILOT.......|",
                         "ARM CO-PILOT....|", "ARM CENTER SEAT.|", "ARM REAR SEAT...|",
                         "ARM BAGGAGE.....|", "ARM AUX BAGGAGE.|", "ARM OTHER.......|",
                         "ARM MAIN FUEL...|"};
  for (const auto& [row, label] : left) {
    EXPECT_EQ(wb.Text(row, 10, 24), std::string(label) + " 0 ") << row;
    if (row == 19) continue;
    EXPECT_EQ(wb.Text(row, 46, 20), std::string(right[row - 9]) + " 0 ") << row;
  }
  EXPECT_EQ(wb.Text(19, 46, 22), "ARM AUX FUEL....|-3.5 ");
  EXPECT_EQ(wb.Text(21, 30, 20), "<ENTER> if no change");
  EXPECT_EQ(wb.Attr(21, 30), wb.Pair(c.highlightColor, c.backgroundColor));
  // The first answer is taken over the name, in the highlight colour.
  EXPECT_EQ(wb.run.screen().CursorRow(), 5);
  EXPECT_EQ(wb.run.screen().CursorColumn(), 32);
  EXPECT_EQ(wb.run.screen().CurrentAttribute(), wb.Pair(c.highlightColor, c.backgroundColor));
}

TEST(EntryScreen, AnswersReplaceKeepOrZeroTheItems) {
  WbRun wb;
  wb.aircraft().aircraftName = "OLD NAME";
  wb.aircraft().maxGrossWeight = 2450;
  wb.aircraft().fuelWeightPerGallon = 6;
  wb.aircraft().emptyWeight = 1500;
  wb.aircraft().armAircraft = 39;
  wb.Key("1").Line("").Line("  Archer II  ").Line("abc").Line("").Line("0").Line("-15.5x");
  EXPECT_FALSE(wb.Run());
  const AircraftRecord& a = wb.aircraft();
  EXPECT_EQ(a.aircraftName, "OLD NAME");
  EXPECT_EQ(a.description, "Archer II");
  EXPECT_EQ(a.maxGrossWeight, 0.0f);  // not a number: 0, not refused
  EXPECT_EQ(a.fuelWeightPerGallon, 6.0f);
  EXPECT_EQ(a.emptyWeight, 0.0f);
  EXPECT_EQ(a.armAircraft, -15.5f);
  // Each changed value is shown as it now is, nothing of the old one left.
  EXPECT_EQ(wb.Text(7, 31, 6), " 0    ");
  EXPECT_EQ(wb.Text(9, 63, 7), "-15.5  ");
  EXPECT_EQ(wb.Text(6, 32, 12), "Archer II   ");
}

TEST(EntryScreen, CommaInATextIsAskedAgain) {
  WbRun wb;
  wb.Key("1").Line("N1,N2").Line("N12");
  EXPECT_FALSE(wb.Run());
  EXPECT_EQ(wb.Text(6, 1, 15), "Redo from start");
  EXPECT_EQ(wb.aircraft().aircraftName, "N12");
}

TEST(EntryScreen, ConfirmationKeys) {
  // "N": the screen again with the new values.
  WbRun again;
  again.Key("1").Line("FIRST").Line("").Line("2550");
  for (int i = 0; i < 23; ++i) again.Key(keys::kEnter);
  again.Key("n");
  EXPECT_FALSE(again.Run());
  EXPECT_EQ(again.Text(5, 32, 5), "FIRST");
  EXPECT_EQ(again.Text(7, 31, 6), " 2550 ");
  EXPECT_EQ(again.Text(21, 23, 37), std::string(7, ' ') + "<ENTER> if no change" + "          ");

  // "Q" and Esc: the menu, with the changes kept for item 1.
  for (const std::string quit : {"q", "\x1b"}) {
    WbRun wb;
    wb.Key("1").Line("KEPT").Line("");
    for (int i = 0; i < 24; ++i) wb.Key(keys::kEnter);
    wb.Key("z").Key(quit);
    EXPECT_FALSE(wb.Run());
    EXPECT_EQ(wb.run.console.beeps, 1);  // "z" only
    EXPECT_EQ(wb.Text(7, 22, 18), "MOSTRA Version 1.0");
    EXPECT_EQ(wb.aircraft().aircraftName, "KEPT");
  }

  WbRun yes;
  yes.Key("1").KeepAllItems().Key("y");
  EXPECT_FALSE(yes.Run());
  EXPECT_EQ(yes.run.console.beeps, 0);
  EXPECT_EQ(yes.Text(21, 22, 38), "   <S>ave this information to disk    ");
  EXPECT_EQ(yes.Text(23, 22, 38), "     <C>ontinue for weight totals     ");

  // Esc at the choice: the menu; other keys beep.
  WbRun leave;
  leave.Key("1").KeepAllItems().Key("y").Key("y").Key(keys::kEsc);
  EXPECT_FALSE(leave.Run());
  EXPECT_EQ(leave.run.console.beeps, 1);
  EXPECT_EQ(leave.Text(7, 22, 18), "MOSTRA Version 1.0");
}

TEST(EntryScreen, EmptyRecordContinuedIsError11ThenTheMenu) {
  for (const std::string go : {"c", "\r"}) {
    WbRun wb;
    wb.Key("1").KeepAllItems().Key("y").Key(go);
    EXPECT_FALSE(wb.Run());
    EXPECT_EQ(wb.Text(12, 1, 59),
              std::string(22, ' ') + "You must supply data for calculations");
    EXPECT_EQ(wb.Text(14, 12, 59), "Please consult your documentation to remedy this error: 11 ");
  }
  WbRun menu;
  menu.Key("1").KeepAllItems().Key("y").Key("c").Key(" ");
  EXPECT_FALSE(menu.Run());
  EXPECT_EQ(menu.Text(7, 22, 18), "MOSTRA Version 1.0");
}

// The worked example typed in and continued to the report.
void ToReport(WbRun& wb, const std::string& maxGross) {
  wb.Key("1");
  TypeExampleAircraft(wb, maxGross);
  wb.Key("y").Key("c");
}

TEST(BalanceReport, WorkedExampleOnTheScreen) {
  WbRun wb;
  ToReport(wb, "2400");
  EXPECT_FALSE(wb.Run());
  const Configuration& c = wb.colors;
  EXPECT_EQ(wb.Text(5, 9, 1), "╒");  // the window, interior 10-70 by 6-16
  EXPECT_EQ(wb.Text(17, 71, 1), "╛");
  // The window passes the menu text colour as its frame colour.
  EXPECT_EQ(wb.Attr(5, 9), wb.Pair(c.menuTextColor, c.menuBackgroundColor));
  EXPECT_EQ(wb.Text(7, 18, 40), "WEIGHT AND BALANCE FOR AIRCRAFT - N172SP");
  EXPECT_EQ(wb.Attr(7, 18), wb.Pair(c.menuTextColor, c.menuBackgroundColor));
  EXPECT_EQ(wb.Text(8, 11, 60), std::string(60, ' '));  // not over gross
  EXPECT_EQ(wb.Text(10, 15, 42), "The Aircraft Total Weight is.......| 2174 ");
  EXPECT_EQ(wb.Attr(10, 52), wb.Pair(c.highlightColor, c.menuBackgroundColor));
  EXPECT_EQ(wb.Text(12, 15, 43), "The Aircraft Total Moments is......| 85650 ");
  EXPECT_EQ(wb.Attr(12, 52), wb.Pair(c.menuHighlightColor, c.menuBackgroundColor));
  EXPECT_EQ(wb.Text(14, 15, 46), "The Aircraft Center of Gravity is..| 39.39742 ");
  EXPECT_EQ(wb.Attr(14, 15), wb.Pair(c.menuTextColor, c.menuBackgroundColor));
  EXPECT_EQ(wb.Text(19, 15, 45), "Press <ENTER> for Main Menu, <P> for Hardcopy");
  EXPECT_EQ(wb.Text(20, 15, 35), "or <W> for Weight and Balance Entry");
  EXPECT_EQ(wb.Text(23, 9, 62), "Refer to your aircraft's manual for load limits and parameters");
  EXPECT_EQ(wb.Attr(23, 9), wb.Pair(c.highlightColor, c.backgroundColor));
  EXPECT_EQ(wb.run.PrinterBytes(), "");
}

TEST(BalanceReport, OverGrossBlinksAtRow8) {
  WbRun wb;
  ToReport(wb, "2100");
  EXPECT_FALSE(wb.Run());
  EXPECT_EQ(wb.Text(8, 30, 19), " 74  LBS OVER GROSS");
  const Configuration& c = wb.colors;
  EXPECT_EQ(wb.Attr(8, 30), wb.Pair(c.menuHighlightColor + 16, c.menuBackgroundColor));
  EXPECT_EQ(wb.Attr(8, 30) & 0x80, 0x80);

  WbRun equal;
  ToReport(equal, "2174");
  EXPECT_FALSE(equal.Run());
  EXPECT_EQ(equal.Text(8, 11, 60), std::string(60, ' '));
}

TEST(BalanceReport, OverGrossShowsWhateverTheMenuHighlightColour) {
  const std::pair<int, int> cases[] = {{15, 31}, {4, 20}, {20, 20}, {31, 31}, {16, 16}};
  for (const auto& [highlight, blink] : cases) EXPECT_EQ(OverGrossColor(highlight), blink);

  Configuration c = TestConfiguration();
  c.menuHighlightColor = 20;  // the setup program allows it
  WbRun wb(c);
  ToReport(wb, "2100");
  EXPECT_FALSE(wb.Run());
  EXPECT_EQ(wb.Text(8, 30, 19), " 74  LBS OVER GROSS");
  EXPECT_EQ(wb.Attr(8, 30), wb.Pair(4 + 16, c.menuBackgroundColor));
  EXPECT_EQ(wb.Text(12, 15, 43), "The Aircraft Total Moments is......| 85650 ");
}

TEST(BalanceReport, PrintsTheLinesThenShowsTheReportAgain) {
  WbRun wb;
  ToReport(wb, "2100");
  wb.Key("p");
  EXPECT_FALSE(wb.Run());
  EXPECT_EQ(wb.run.PrinterBytes(),
            "WEIGHT AND BALANCE FOR AIRCRAFT - N172SP\r\n"
            "\r\n"
            "The Aircraft Total Weight is.......| 2174 \r\n"
            " 74  LBS OVER GROSS\r\n"
            "The Aircraft Total Moments is......| 85650 \r\n"
            "The Aircraft Center of Gravity is..| 39.39742 \r\n");
  EXPECT_EQ(wb.Text(10, 15, 42), "The Aircraft Total Weight is.......| 2174 ");
  EXPECT_EQ(wb.Text(19, 15, 45), "Press <ENTER> for Main Menu, <P> for Hardcopy");
}

TEST(BalanceReport, PrinterFailureIsReportedThenTheMenu) {
  WbRun wb(TestConfiguration(), false, "missing/LPT1.PRN");
  ToReport(wb, "2100");
  wb.Key("p");
  EXPECT_FALSE(wb.Run());
  EXPECT_EQ(wb.Text(12, 28, 26), "The printer is not ready. ");
  WbRun menu(TestConfiguration(), false, "missing/LPT1.PRN");
  ToReport(menu, "2100");
  menu.Key("p").Key(" ");
  EXPECT_FALSE(menu.Run());
  EXPECT_EQ(menu.Text(7, 22, 18), "MOSTRA Version 1.0");
  EXPECT_EQ(menu.aircraft().aircraftName, "N172SP");
}

TEST(BalanceReport, KeysLeadBackToTheEntryScreenOrTheMenu) {
  WbRun entry;
  ToReport(entry, "2400");
  entry.Key("z").Key("w");
  EXPECT_FALSE(entry.Run());
  EXPECT_EQ(entry.run.console.beeps, 1);
  EXPECT_EQ(entry.Text(5, 32, 6), "N172SP");
  EXPECT_EQ(entry.Text(11, 31, 5), " 170 ");
  for (const std::string leave : {"\r", "\x1b"}) {
    WbRun wb;
    ToReport(wb, "2400");
    wb.Key(leave);
    EXPECT_FALSE(wb.Run());
    EXPECT_EQ(wb.Text(7, 22, 18), "MOSTRA Version 1.0");
  }
}

TEST(BalanceReport, SavedAircraftReadsBackAsTyped) {
  WbRun wb;
  wb.Key("1");
  TypeExampleAircraft(wb, "2100");
  wb.Key("y").Key("s").Line("7").Key(" ");
  EXPECT_FALSE(wb.Run());
  EXPECT_EQ(wb.Text(10, 15, 42), "The Aircraft Total Weight is.......| 2174 ");
  AircraftRecord typed = wb.aircraft();
  typed.aircraftName = "N172SP    ";
  typed.description = "Skyhawk SP     ";
  EXPECT_EQ(ReadSlot(wb.run.files, 7), typed);
}

}  // namespace
}  // namespace qelvor::testing
