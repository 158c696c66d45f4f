#include "disk/waypoint_listing.h"

#include "disk/file_names.h"
#include "disk/listing_copy.h"
#include "platform/files/dos_names.h"
#include "platform/processes/printer.h"
#include "shell/fields.h"
#include "shell/input.h"
#include "shell/line_entry.h"
#include "shell/menu_table.h"
#include "shell/numbers.h"
#include "shell/pager.h"

namespace qelvor {
namespace {

constexpr const char* kHeading =
    " ID       WAYPOINT NAME              LAT         LON        VAR    FREQ";
// Lines of a printed page before it is full, the titles included.
constexpr int kPrintedPageEnd = 54;

void DrawPage(DiskSession& s, RecordFile& copy, ListingPager& pager) {
  Shell& shell = s.shell;
  Screen& screen = shell.screen();
  screen.Clear();
  shell.HighlightColors();
  shell.WriteAt(25, 7, "<PAGE UP> to move back, <PAGE DOWN> to move forward, or <Q>uit");
  shell.WriteAt(1, 5, kHeading);
  shell.TextColors();
  screen.Locate(3, 1);
  for (long n : NextPage(pager)) {
    if (n == kEndLine)
      screen.PrintLine(kEndOfFileLine);
    else
      screen.PrintLine(ListingScreenLine(ParseListingRecord(copy.Read(n))));
  }
}

void PrintedTitles(ReportChannel& out, const std::string& state, int titleColumn) {
  out.AtColumn(titleColumn);
  out.Line("     WAYPOINTS FOR " + state + "     ");
  out.EndLine();
  out.AtColumn(5);
  out.Line(kHeading);
  out.EndLine();
}

}  // namespace

DiskStep WaypointListing(DiskSession& s) {
  Shell& shell = s.shell;
  shell.TextColors();
  shell.screen().Clear();
  shell.WriteAt(5, 5, "Enter the two letter state abbreviation for the state you wish to list");
  shell.WriteAt(7, 25, "STATE or <Q>uit  > ");
  shell.HighlightColors();
  const std::string state = ToUpperDos(EnterText(shell));
  shell.TextColors();
  if (state == "Q") return DiskStep::LogEntryPrompt;
  shell.screen().Clear();
  shell.WriteAt(5, 20, " Print listing to <S>creen or <P>rinter");
  enum class Where { Screen, Printer };
  static constexpr MenuItem<Where> kWhere[] = {{"S", kNoPointerArea, Where::Screen},
                                               {"P", kNoPointerArea, Where::Printer}};
  if (WaitForChoice<Where>(shell, kWhere) == Where::Screen)
    ScreenListing(s, state);
  else
    PrintedListing(s, state);
  return DiskStep::LogEntryPrompt;
}

void ScreenListing(DiskSession& s, const std::string& state) {
  Shell& shell = s.shell;
  shell.screen().Clear();
  shell.HighlightColors();
  shell.WriteAt(12, 33, "LISTING FOR " + state);
  shell.TextColors();
  shell.console().Present();
  const std::string stateFile = state + ".FIL";
  DosFiles& files = shell.io.files;
  MakeListingCopy(files, s.dataPath, stateFile, s.listingCopyOf);
  RecordFile copy(files, s.dataPath + kListingCopyName, kListingRecordLength);
  ListingPager pager;
  pager.recordCount = static_cast<float>(copy.RecordCount());
  s.listingCopyOf = stateFile;
  RunPager(
      shell, [&] { DrawPage(s, copy, pager); },
      [&](PageTurn turn) { turn == PageTurn::Back ? PageBack(pager) : PageForward(pager); });
  copy.Close();
}

void WritePrintedRecord(ReportChannel& out, const WaypointRecord& r) {
  out.AtColumn(5);
  out.Write(r.ident);
  out.AtColumn(9);
  out.Write(" -- ");
  out.AtColumn(13);
  out.Write(r.name);
  const std::pair<int, float> numbers[] = {
      {41, r.latDeg}, {46, r.latMin}, {53, r.lonDeg}, {58, r.lonMin}, {65, r.variation}};
  for (const auto& [column, value] : numbers) {
    out.AtColumn(column);
    out.Write(numbers::PlainNumber(value));
  }
  out.AtColumn(72);
  out.Write(r.frequency);
  out.EndLine();
}

void PrintedListing(DiskSession& s, const std::string& state) {
  ReportChannel out(s.shell.io.printer, kWaypointListingReport);
  for (int i = 0; i < 4; ++i) out.EndLine();
  PrintedTitles(out, state, 28);
  const std::string stateFile = WaypointFileName(s.dataPath, state);
  CheckNameLengths(stateFile);
  FieldReader in(ReadStateFileBytes(s.shell.io.files, stateFile));
  int line = 1;
  while (!in.AtEnd()) {
    if (++line == kPrintedPageEnd) {
      for (int i = 0; i < 9; ++i) out.EndLine();
      line = 1;
      PrintedTitles(out, state, 26);
    }
    WritePrintedRecord(out, ReadWaypointRecord(in));
  }
  out.Close();
}

}  // namespace qelvor
