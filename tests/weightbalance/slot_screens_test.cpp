// The slot list and the record operations: retrieve, delete one, delete
// all, save, the file-full screen and failures of the aircraft file.

#include "weightbalance/slot_screens.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "weightbalance/weight_balance_run.h"

namespace qelvor::testing {
namespace {

AircraftRecord Named(const std::string& name, const std::string& description = "") {
  AircraftRecord r;
  r.aircraftName = name;
  r.description = description;
  r.maxGrossWeight = 2300;
  return r;
}

// The file holding `names` in slots 1, 2, ...
void Fill(WbRun& wb, std::initializer_list<std::pair<int, std::string>> slots) {
  for (const auto& [n, name] : slots)
    WriteSlot(wb.run.files, static_cast<float>(n), Named(name, "desc " + name));
}

TEST(SlotList, FortySlotsInTwoColumns) {
  WbRun wb;
  Fill(wb, {{1, "FIRST"}, {20, "TWENTY"}, {21, "TWENTYONE"}, {40, "FORTY"}});
  wb.Key("2");
  EXPECT_FALSE(wb.Run());
  EXPECT_EQ(wb.Text(2, 5, 30), " 1  FIRST      desc FIRST     ");
  EXPECT_EQ(wb.Text(21, 5, 31), " 20  TWENTY     desc TWENTY    ");
  EXPECT_EQ(wb.Text(2, 45, 31), " 21  TWENTYONE  desc TWENTYONE ");
  EXPECT_EQ(wb.Text(21, 45, 31), " 40  FORTY      desc FORTY     ");
  EXPECT_EQ(wb.Text(3, 5, 5), " 2   ");  // a blank slot shows its number
  const Configuration& c = wb.colors;
  EXPECT_EQ(wb.Attr(2, 6), wb.Pair(c.textColor, c.backgroundColor));
  EXPECT_EQ(wb.Attr(2, 9), wb.Pair(c.highlightColor, c.backgroundColor));
  EXPECT_EQ(wb.Text(23, 74, 6), "<Q>uit");
  EXPECT_EQ(wb.Attr(23, 74), wb.Pair(c.textColor, c.backgroundColor));
  EXPECT_EQ(wb.run.screen().CursorRow(), 23);
  EXPECT_EQ(wb.run.screen().CursorColumn(), 68);
}

TEST(SlotPrompts, QuitInEitherCaseChangesNothing) {
  for (const char* item : {"2", "3"}) {
    for (const char* quit : {"Q", "q"}) {
      WbRun wb;
      Fill(wb, {{1, "KEEP"}});
      const std::string before = wb.File();
      wb.Key(item).Line(quit);
      EXPECT_FALSE(wb.Run());
      EXPECT_EQ(wb.Text(7, 22, 18), "MOSTRA Version 1.0");
      EXPECT_EQ(wb.File(), before);
      EXPECT_EQ(wb.aircraft(), AircraftRecord{});
    }
  }
}

TEST(SlotPrompts, TheAnswerIsOneItem) {
  // Blanks around the answer are dropped, so " q " still quits.
  WbRun quit;
  Fill(quit, {{1, "KEEP"}});
  const std::string before = quit.File();
  quit.Key("3").Line(" q ");
  EXPECT_FALSE(quit.Run());
  EXPECT_EQ(quit.Text(7, 22, 18), "MOSTRA Version 1.0");
  EXPECT_EQ(quit.File(), before);

  // A comma makes a second item: asked again, nothing deleted meanwhile.
  WbRun comma;
  Fill(comma, {{1, "KEEP"}, {2, "ALSO"}});
  comma.Key("3").Line("1,2");
  EXPECT_FALSE(comma.Run());
  // The notice takes the next row, which scrolls the prompt up by one.
  EXPECT_EQ(comma.Text(23, 1, 15), "Redo from start");
  EXPECT_EQ(ReadSlot(comma.run.files, 1).aircraftName, "KEEP      ");
  EXPECT_EQ(ReadSlot(comma.run.files, 2).aircraftName, "ALSO      ");
}

TEST(SlotPrompts, BelowOneIsError63ThenTheMenu) {
  for (const char* answer : {"", "0", "-3", "abc", ".4"}) {
    SCOPED_TRACE(answer);
    WbRun wb;
    Fill(wb, {{1, "KEEP"}});
    const std::string before = wb.File();
    wb.Key("2").Line(answer);
    EXPECT_FALSE(wb.Run());
    EXPECT_EQ(wb.Text(14, 12, 59), "Please consult your documentation to remedy this error: 63 ");
    EXPECT_EQ(wb.Text(16, 30, 19), "Any key to continue");
    WbRun after;
    after.Key("3").Line(answer).Key(" ");
    EXPECT_FALSE(after.Run());
    EXPECT_EQ(after.Text(7, 22, 18), "MOSTRA Version 1.0");
    EXPECT_EQ(wb.File(), before);
  }
}

TEST(Retrieve, ReadsTheSlotIntoTheWorkingRecordAndShowsIt) {
  WbRun wb;
  Fill(wb, {{3, "PIPER"}});
  wb.Key("r").Line("3");
  EXPECT_FALSE(wb.Run());
  EXPECT_EQ(wb.aircraft().aircraftName, "PIPER     ");
  EXPECT_EQ(wb.aircraft().maxGrossWeight, 2300.0f);
  EXPECT_EQ(wb.Text(5, 32, 10), "PIPER     ");
  EXPECT_EQ(wb.Text(7, 31, 6), " 2300 ");
}

TEST(Retrieve, ABlankSlotOrOneBeyondTheFileIsAnEmptyRecord) {
  for (const char* slot : {"5", "99", "2.5"}) {
    WbRun wb;
    Fill(wb, {{1, "ONE"}, {3, "THREE"}});
    wb.aircraft() = Named("TYPED");
    wb.Key("2").Line(slot);
    EXPECT_FALSE(wb.Run());
    EXPECT_EQ(wb.aircraft().aircraftName, std::string(10, ' ')) << slot;
    EXPECT_EQ(wb.aircraft().maxGrossWeight, 0.0f) << slot;
  }
}

TEST(DeleteOne, BlanksTheSlotButNotTheWorkingRecord) {
  WbRun wb;
  Fill(wb, {{2, "TWO"}, {3, "THREE"}, {4, "FOUR"}});
  const std::string before = wb.File();
  wb.Key("2").Line("3").KeepAllItems().Key("q");  // retrieve 3, back to the menu
  wb.Key("3").Line("3").Key("1");                // delete 3, then item 1
  EXPECT_FALSE(wb.Run());
  const std::string after = wb.File();
  EXPECT_EQ(after.substr(2 * kAircraftRecordLength, kAircraftRecordLength), EmptySlotImage());
  EXPECT_EQ(after.substr(0, 2 * kAircraftRecordLength),
            before.substr(0, 2 * kAircraftRecordLength));
  EXPECT_EQ(after.substr(3 * kAircraftRecordLength), before.substr(3 * kAircraftRecordLength));
  EXPECT_EQ(wb.Text(5, 32, 10), "THREE     ");  // the entry screen still has it
}

TEST(DeleteAll, BeepsBeforeEveryWaitAndOnlyYResets) {
  WbRun no;
  Fill(no, {{1, "ONE"}, {2, "TWO"}});
  const std::string before = no.File();
  no.Key("4").Key("z").Key(keys::kEnter).Key("n");
  EXPECT_FALSE(no.Run());
  EXPECT_EQ(no.run.console.beeps, 3);
  EXPECT_EQ(no.File(), before);
  EXPECT_EQ(no.Text(7, 22, 18), "MOSTRA Version 1.0");

  WbRun yes;
  Fill(yes, {{1, "ONE"}, {2, "TWO"}});
  yes.aircraft() = Named("KEPT");
  yes.Key("4");
  EXPECT_FALSE(yes.Run());
  const Configuration& c = yes.colors;
  EXPECT_EQ(yes.Text(12, 7, 68),
            "THIS SELECTION WILL DELETE ALL CURRENT AIRCRAFT ENTRIES ON YOUR DISK");
  EXPECT_EQ(yes.Text(14, 7, 71),
            "Use this choice if you wish to start a new aircraft data file.  All of ");
  EXPECT_EQ(yes.Text(15, 7, 56), "of the aircraft data in the file AC.DAT will be deleted.");
  EXPECT_EQ(yes.Text(17, 22, 38), "Do you wish to continue <Y>es or <N>o?");
  EXPECT_EQ(yes.Attr(17, 22), yes.Pair(c.highlightColor, c.backgroundColor));
  yes.Key("y");
  EXPECT_FALSE(yes.Run(WbPlace::DeleteAll));
  const std::string after = yes.File();
  ASSERT_EQ(after.size(), 8720u);
  EXPECT_EQ(after.substr(0, 10), "NEW       ");
  EXPECT_EQ(after.substr(kAircraftRecordLength, kAircraftRecordLength), EmptySlotImage());
  EXPECT_EQ(yes.aircraft().aircraftName, "KEPT");
  EXPECT_EQ(yes.Text(7, 22, 18), "MOSTRA Version 1.0");
}

// From the menu through the entry screen, unchanged, to the save prompt.
void ToSavePrompt(WbRun& wb) { wb.Key("1").KeepAllItems().Key("y").Key("s"); }

TEST(Save, WritesTheSlotShowsTheNoticeThenTheReport) {
  WbRun wb;
  wb.aircraft() = Named("N172SP", "Skyhawk");
  wb.aircraft().emptyWeight = 1500;
  ToSavePrompt(wb);
  EXPECT_FALSE(wb.Run());
  EXPECT_EQ(wb.Text(23, 5, 62), "Select the Record Number where the aircraft should be added  :");
  wb.Line("40");
  EXPECT_FALSE(wb.Run(WbPlace::Save));
  EXPECT_EQ(wb.Text(12, 20, 50), "Aircraft N172SP Saved to the file 'AC.DAT'        ");
  EXPECT_EQ(wb.Text(14, 34, 12), "Press Anykey");
  EXPECT_EQ(ReadSlot(wb.run.files, 40).aircraftName, "N172SP    ");
  EXPECT_EQ(wb.File().size(), 40 * kAircraftRecordLength);

  WbRun on;
  on.aircraft() = wb.aircraft();
  ToSavePrompt(on);
  on.Line("40").Key(" ");
  EXPECT_FALSE(on.Run());
  EXPECT_EQ(on.Text(7, 18, 40), "WEIGHT AND BALANCE FOR AIRCRAFT - N172SP");
}

TEST(Save, NoticeShowsTheNameAsHeldWithItsBlanks) {
  WbRun wb;
  Fill(wb, {{2, "MOONEY"}});
  wb.Key("2").Line("2");          // retrieve: the name is 10 characters now
  wb.KeepAllItems().Key("y").Key("s").Line("5");
  EXPECT_FALSE(wb.Run());
  EXPECT_EQ(wb.Text(12, 20, 50), "Aircraft MOONEY     Saved to the file 'AC.DAT'    ");
}

TEST(Save, AboveFortyIsTheFileFullScreenThenTheDeletePrompt) {
  for (const char* slot : {"41", "50", "1000", "40.6"}) {
    SCOPED_TRACE(slot);
    WbRun wb;
    wb.aircraft() = Named("HEAVY");
    ToSavePrompt(wb);
    wb.Line(slot);
    EXPECT_FALSE(wb.Run());
    EXPECT_EQ(wb.Text(12, 27, 26), "Your Aircraft File is Full");
    EXPECT_EQ(wb.Text(14, 8, 62),
              "You must delete an existing aircraft in order to add a new one");
    EXPECT_EQ(wb.File(), "");
  }
  WbRun next;
  next.aircraft() = Named("HEAVY");
  ToSavePrompt(next);
  next.Line("41").Key(" ");
  EXPECT_FALSE(next.Run());
  EXPECT_EQ(next.Text(23, 5, 62), "Select the Record Number of the aircraft to be deleted       :");
  EXPECT_EQ(next.File(), "");
}

TEST(AircraftFileFailures, ReadOnlyFileGivesTheErrorPageThenTheMenuAndIsUnchanged) {
  WbRun wb;
  Fill(wb, {{1, "LOCKED"}});
  const std::string before = wb.File();
  ::chmod((wb.run.dir.Path() + "/AC.DAT").c_str(), 0444);
  wb.aircraft() = Named("NEW ONE");
  ToSavePrompt(wb);
  wb.Line("1");
  EXPECT_FALSE(wb.Run());
  EXPECT_EQ(wb.Text(12, 9, 60), "This disk is write protected.  Please remove the protection.");
  EXPECT_EQ(wb.Text(14, 12, 59), "Please consult your documentation to remedy this error: 70 ");
  WbRun more;
  more.Key("3").Line("1").Key(" ").Key("4").Key("y").Key(" ");
  std::filesystem::copy_file(wb.run.dir.Path() + "/AC.DAT", more.run.dir.Path() + "/AC.DAT");
  ::chmod((more.run.dir.Path() + "/AC.DAT").c_str(), 0444);
  EXPECT_FALSE(more.Run());
  EXPECT_EQ(more.Text(7, 22, 18), "MOSTRA Version 1.0");
  EXPECT_EQ(more.File(), before);
  EXPECT_EQ(wb.File(), before);
}

TEST(AircraftFileFailures, UnopenableFileGivesTheErrorPageThenTheMenu) {
  WbRun wb;
  std::filesystem::create_directory(wb.run.dir.Path() + "/AC.DAT");
  wb.Key("2").Key(" ");
  EXPECT_FALSE(wb.Run());
  EXPECT_EQ(wb.Text(7, 22, 18), "MOSTRA Version 1.0");
}

TEST(AircraftFileFailures, DamagedFileListsWithoutChangingIt) {
  WbRun wb;
  std::string bytes = EmptySlotImage();
  bytes.replace(25, 8, std::string("\0\0x\xff\x01 9E", 8));
  bytes.replace(33, 8, " 9E+99  ");
  bytes += "SHORT";  // slot 2 cut short by the end of the file
  wb.run.Write("AC.DAT", bytes);
  wb.Key("2").Line("1");
  EXPECT_FALSE(wb.Run());
  EXPECT_EQ(wb.aircraft().maxGrossWeight, 0.0f);
  EXPECT_EQ(wb.aircraft().fuelWeightPerGallon, 0.0f);
  EXPECT_EQ(wb.File(), bytes);
  WbRun list;
  list.run.Write("AC.DAT", bytes);
  list.Key("2");
  EXPECT_FALSE(list.Run());
  EXPECT_EQ(list.Text(3, 5, 15), " 2  SHORT      ");
  EXPECT_EQ(list.File(), bytes);
}

}  // namespace
}  // namespace qelvor::testing
