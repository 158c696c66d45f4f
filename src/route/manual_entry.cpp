#include "route/manual_entry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "route/earth.h"
#include "route/waypoint_entry.h"
#include "route/waypoint_files.h"
#include "shell/input.h"
#include "shell/line_entry.h"
#include "shell/menu_table.h"
#include "shell/numbers.h"

namespace qelvor {
namespace {

// Which rule a typed position text must keep; the other fields are free text.
enum class Check { None, LatDegrees, LatMinutes, LonDegrees, LonMinutes };

// One line of the form: the label from column 1, the value right after it;
// the entry starts on the value, at the column after the label.
struct FormLine {
  int row;
  const char* label;
  std::string* value;
  Check check;
};

using Form = std::array<FormLine, 7>;

Form FormFor(RouteTables& route, int n) {
  return Form{{
      {5, "    Type the name of the WAYPOINT: eg Orlando, or <Q>uit | ", &route.waypointName,
       Check::None},
      {7, "    Enter Latitude of waypoint in degrees   | ", &route.latDegText, Check::LatDegrees},
      {8, "    Enter Latitude of waypoint in minutes   | ", &route.latMinText, Check::LatMinutes},
      {10, "    Enter Longitude of waypoint in degrees  | ", &route.lonDegText, Check::LonDegrees},
      {11, "    Enter Longitude of waypoint in minutes  | ", &route.lonMinText, Check::LonMinutes},
      {14, "   Enter the magnetic variation of the waypoint | ", &route.waypointVarText[n],
       Check::None},
      {16, "    Enter the frequency of the VOR/WAYPOINT     | ", &route.waypointFreq[n],
       Check::None},
  }};
}

// Where the refusal of a position is shown: below the form and the
// confirmation lines, so no label is overwritten.
constexpr int kRedoRow = 22;

// Why `text` may not stand in its field, or nothing when it may: a plain
// decimal number (no exponent, nothing after it) that puts the waypoint on
// the globe, minutes below 60 and the degrees with their minutes at most
// 90 (latitude) or 180 (longitude). Empty counts as 0. `degrees` is the
// field's degree text for a minutes field. A position off the globe would
// give every leg from it a wrong course and distance, in the database for
// good once saved.
std::optional<std::string> PositionRefusal(Check check, const std::string& text,
                                           const std::string& degrees) {
  if (check == Check::None) return std::nullopt;
  const std::optional<float> value = numbers::ParseNumberItem(text);
  if (!value) return "type a plain number, as 28 or 42.5";
  const bool latitude = check == Check::LatDegrees || check == Check::LatMinutes;
  const float limit = latitude ? 90.0f : 180.0f;
  const std::string most = latitude ? "90 degrees" : "180 degrees";
  if (check == Check::LatDegrees || check == Check::LonDegrees) {
    if (OnGlobe(*value, 0, limit)) return std::nullopt;
    return std::string(latitude ? "latitude" : "longitude") + " is at most " + most;
  }
  if (std::fabs(*value) >= 60.0f) return "minutes must be below 60";
  const std::optional<float> whole = numbers::ParseNumberItem(degrees);
  if (whole && OnGlobe(*whole, *value, limit)) return std::nullopt;
  return "at " + most + " the minutes must be 0";
}

// A value longer than its row shows what fits; the field keeps it whole.
std::string CutToRow(const std::string& text, int column) {
  return text.substr(0, static_cast<std::size_t>(kScreenColumns - column + 1));
}

void ShowForm(Shell& shell, const Form& form) {
  shell.TextColors();
  for (const FormLine& line : form) shell.WriteAt(line.row, 1, CutToRow(line.label + *line.value, 1));
  shell.WriteAt(13, 1, "   (Enter Variation West as a POS # and Variation East as a NEG(-) #)");
}

// The field's value after its label, in the highlight colour, blanks to
// the end of the row over whatever the entry echoed or a longer value left.
void ShowValue(Shell& shell, const FormLine& line) {
  const int column = static_cast<int>(std::strlen(line.label)) + 1;
  const std::string value = CutToRow(*line.value, column);
  const auto width = static_cast<std::size_t>(kScreenColumns - column + 1);
  shell.WriteAt(line.row, column, value + std::string(width - value.size(), ' '));
}

// The cells an entry may fill: from the field's column to the row's end.
int FieldRoom(const FormLine& line) {
  return kScreenColumns - static_cast<int>(std::strlen(line.label));
}

// The entries in form order; Enter alone keeps the value shown. An answer
// with a comma is refused with "Redo from start" below the form and the
// value shown again; a position that does not fit is refused there with
// its reason, its field emptied and asked again. False when the name typed
// is "Q": the waypoint is abandoned.
bool FillForm(Shell& shell, const Form& form) {
  shell.HighlightColors();
  for (std::size_t i = 0; i < form.size(); ++i) {
    const FormLine& line = form[i];
    // A minutes field is checked with the degrees just above it.
    const std::string& degrees = *form[i > 0 ? i - 1 : 0].value;
    bool redoShown = false;
    for (;;) {
      shell.screen().Locate(line.row, static_cast<int>(std::strlen(line.label)) + 1);
      std::optional<std::string> typed =
          numbers::ParseTextItem(ReadTypedLine(shell, FieldRoom(line)));
      std::optional<std::string> refusal;
      if (!typed) {
        refusal = "";
      } else {
        if (!typed->empty()) *line.value = *typed;
        refusal = PositionRefusal(line.check, *line.value, degrees);
        if (refusal) line.value->clear();
      }
      ShowValue(shell, line);
      if (redoShown || refusal) BlankRow(shell, kRedoRow);
      redoShown = refusal.has_value();
      shell.HighlightColors();
      if (refusal) {
        shell.WriteAt(kRedoRow, 5,
                      "Redo from start" + (refusal->empty() ? "" : ": " + *refusal));
        continue;
      }
      if (i == 0 && (*typed == "Q" || *typed == "q")) return false;
      break;
    }
  }
  return true;
}

// The values a form opened with, to be put back when it is abandoned:
// what was typed into the abandoned form must not be the next form's
// default (a variation left over was saved with the next waypoint and gave
// every course from it a wrong variation), while the values the form
// showed, a return trip's or the last manual waypoint's, stay offered.
using FormValues = std::array<std::string, std::tuple_size_v<Form>>;

FormValues ValuesOf(const Form& form) {
  FormValues values;
  for (std::size_t i = 0; i < form.size(); ++i) values[i] = *form[i].value;
  return values;
}

void Restore(const Form& form, const FormValues& values) {
  for (std::size_t i = 0; i < form.size(); ++i) *form[i].value = values[i];
}

enum class Answer { Correct, Again, Abandon };

// Each answer's key is tested before its pointer row, and "N" first, so
// "Y" with the pointer resting on row 19 reads as "N".
Answer AskCorrect(Shell& shell) {
  shell.WriteAt(18, 15, "    Is this correct? TYPE <Y>es");
  shell.WriteAt(19, 15, "                          <N>o");
  shell.WriteAt(20, 15, "                          <A>bandon");
  static constexpr MenuItem<Answer> kTable[] = {
      {"N", 19, Answer::Again}, {"Y", 18, Answer::Correct}, {"A", 20, Answer::Abandon}};
  return WaitForChoice<Answer>(shell, kTable);
}

// Columns 58 and 67 are the "Y" and the "N" of the question, on any row.
void AskToSave(FlightLogSession& session, int n) {
  Shell& shell = session.shell;
  RouteTables& route = session.route;
  shell.screen().Clear();
  shell.WriteAt(10, 4, "DO YOU WANT TO SAVE THIS WAYPOINT TO THE DATA FILE?  <Y>es or <N>o:");
  static constexpr MenuItem<bool> kTable[] = {{"N", {kAnyRow, 67, 67}, false},
                                              {"Y", {kAnyRow, 58, 58}, true}};
  if (!WaitForChoice<bool>(shell, kTable)) return;
  shell.screen().Clear();
  shell.WriteAt(10, 31, "SAVING " + route.waypointIdent[n] + " TO FILE");
  const WaypointTexts texts{route.waypointIdent[n], route.waypointName,    route.latDegText,
                            route.latMinText,       route.lonDegText,      route.lonMinText,
                            route.waypointVarText[n], route.waypointFreq[n]};
  AppendWaypoint(session.shell.io.files, session.dataPath, route.currentState, texts,
                 session.listingCopyOf);
}

}  // namespace

bool EnterWaypointByHand(FlightLogSession& session, int n) {
  Shell& shell = session.shell;
  Screen& screen = shell.screen();
  RouteTables& route = session.route;
  screen.Clear();
  screen.NewLine();
  shell.console().Tone(100, 6);
  shell.HighlightColors();
  shell.WriteAt(2, 33, "NOT IN DATABASE");
  screen.NewLine();
  screen.NewLine();
  shell.TextColors();
  route.waypointName.clear();

  const Form form = FormFor(route, n);
  const FormValues opened = ValuesOf(form);
  for (;;) {
    ShowForm(shell, form);
    if (!FillForm(shell, form)) {
      Restore(form, opened);
      return false;
    }
    const Answer answer = AskCorrect(shell);
    if (answer == Answer::Abandon) {
      Restore(form, opened);
      return false;
    }
    if (answer == Answer::Correct) break;
    // The form again, the values just typed now its defaults.
    screen.Clear();
    shell.TextColors();
    screen.NewLine();
    screen.NewLine();
  }
  AskToSave(session, n);

  // Texts that are not numbers count as 0.
  const float latDeg = numbers::DecimalValue(route.latDegText);
  const float latMin = numbers::DecimalValue(route.latMinText);
  const float lonDeg = numbers::DecimalValue(route.lonDegText);
  const float lonMin = numbers::DecimalValue(route.lonMinText);
  route.waypointVar[n] = numbers::DecimalValue(route.waypointVarText[n]);
  ShowEntryList(session);
  route.waypointLat[n] = DecimalDegrees(latDeg, latMin);
  route.waypointLon[n] = DecimalDegrees(lonDeg, lonMin);
  return true;
}

}  // namespace qelvor
