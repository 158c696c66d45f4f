#include "flightplan/flight_plan_form.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "shell/line_entry.h"

namespace qelvor {
namespace {

// Code-page-437 box characters.
constexpr char kTopLeft = '\xC9', kTopRight = '\xBB', kBottomLeft = '\xC8',
               kBottomRight = '\xBC', kSide = '\xBA', kLine = '\xCD', kTeeDown = '\xCB',
               kTeeUp = '\xCA', kTeeRight = '\xCC', kTeeLeft = '\xB9', kCross = '\xCE';

// A row of the box: characters, each repeated its count.
std::string Runs(std::initializer_list<std::pair<char, int>> runs) {
  std::string row;
  for (const auto& [ch, count] : runs) row.append(static_cast<std::size_t>(count), ch);
  return row;
}

// Rows 4 to 24, 72 characters each.
void DrawFormBox(Shell& shell) {
  const std::string columns = Runs({{kSide, 1}, {' ', 11}, {kSide, 1}, {' ', 12}, {kSide, 1},
                                    {' ', 15}, {kSide, 1}, {' ', 10}, {kSide, 1}, {' ', 10},
                                    {kSide, 1}, {' ', 7}, {kSide, 1}});
  const std::string route = Runs({{kSide, 1}, {' ', 62}, {kSide, 1}, {' ', 7}, {kSide, 1}});
  const std::string lower = Runs({{kSide, 1}, {' ', 11}, {kSide, 1}, {' ', 11}, {kSide, 1},
                                  {' ', 46}, {kSide, 1}});
  const std::string rows[] = {
      Runs({{kTopLeft, 1}, {kLine, 11}, {kTeeDown, 1}, {kLine, 12}, {kTeeDown, 1}, {kLine, 15},
            {kTeeDown, 1}, {kLine, 10}, {kTeeDown, 1}, {kLine, 10}, {kTeeDown, 1}, {kLine, 7},
            {kTopRight, 1}}),
      columns, columns, columns, columns,
      Runs({{kTeeRight, 1}, {kLine, 11}, {kTeeUp, 1}, {kLine, 12}, {kTeeUp, 1}, {kLine, 15},
            {kTeeUp, 1}, {kLine, 10}, {kTeeUp, 1}, {kLine, 10}, {kTeeLeft, 1}, {' ', 7},
            {kSide, 1}}),
      Runs({{kSide, 1}, {' ', 62}, {kTeeRight, 1}, {kLine, 7}, {kTeeLeft, 1}}),
      route, route, route,
      Runs({{kSide, 1}, {kLine, 11}, {kTeeDown, 1}, {kLine, 11}, {kTeeDown, 1}, {kLine, 38},
            {kTeeUp, 1}, {kLine, 7}, {kTeeLeft, 1}}),
      lower, lower, lower,
      Runs({{kSide, 1}, {kLine, 11}, {kCross, 1}, {kLine, 11}, {kCross, 1}, {kLine, 46},
            {kTeeLeft, 1}}),
      lower, lower, lower,
      Runs({{kSide, 1}, {kLine, 11}, {kTeeUp, 1}, {kLine, 11}, {kTeeUp, 1}, {kLine, 46},
            {kTeeLeft, 1}}),
      Runs({{kSide, 1}, {' ', 70}, {kSide, 1}}),
      Runs({{kBottomLeft, 1}, {kLine, 70}, {kBottomRight, 1}}),
  };
  int row = 4;
  for (const std::string& text : rows) shell.WriteAt(row++, 5, text);
}

struct Label {
  int row, column;
  const char* text;
};

// In the text colour; they write over the border where they fall on it.
constexpr Label kLabels[] = {
    {4, 7, "VFR - IFR"},      {5, 9, "DVFR"},          {7, 7, "TYPE:"},
    {4, 18, "2AIRCRAFT ID"},  {7, 18, ":"},            {4, 31, "3AIRCRAFT TYPE"},
    {5, 31, " SPECIAL EQUIP"}, {7, 31, ":"},           {4, 47, "4  TRUE"},
    {5, 48, "AIRSPEED"},      {7, 47, ":"},            {4, 58, "5DEPARTURE"},
    {5, 61, "POINT"},         {7, 58, ":"},            {4, 69, "6DEPART"},
    {5, 69, "PROPOSE"},       {6, 69, ":"},            {7, 69, "ACTUAL"},
    {8, 69, ":"},             {10, 69, "7CRUISE"},     {11, 71, "ALT"},
    {12, 69, ":"},            {9, 6, "8 ROUTE OF FLIGHT "}, {14, 6, "9 DESTINATE"},
    {16, 6, ":"},             {14, 18, "10 ETE "},     {15, 18, "HOURS:"},
    {16, 18, "MIN  :"},       {14, 30, "11 REMARKS "}, {18, 6, "12 FUEL"},
    {19, 6, "HOURS:"},        {20, 6, "MIN  :"},       {18, 18, "13ALTERNATE"},
    {19, 18, ":"},            {20, 18, ":"},           {18, 30, "14 NAME:"},
    {18, 56, "PHONE:"},       {19, 30, "ADRS:"},       {20, 30, "AC HOME BASE:"},
    {22, 6, "15#ABOARD:"},    {22, 19, "17COLOR:"},    {22, 49, "18DEST PHONE:"},
};

// The brackets around the two long whole-line fields, in the highlight.
constexpr Label kBrackets[] = {{11, 7, "["}, {11, 66, "]"}, {16, 31, "["}, {16, 74, "]"}};

struct FormField {
  std::string FlightPlanRecord::*field;
  int row, column;
  EntryKind entry;
};

// Entry order, which is also the order the values are written in.
constexpr FormField kFields[] = {
    {&FlightPlanRecord::flightRules, 7, 12, EntryKind::Text},
    {&FlightPlanRecord::aircraftId, 7, 19, EntryKind::Text},
    {&FlightPlanRecord::aircraftType, 7, 32, EntryKind::Text},
    {&FlightPlanRecord::trueAirspeed, 7, 48, EntryKind::Text},
    {&FlightPlanRecord::departurePoint, 7, 59, EntryKind::Text},
    {&FlightPlanRecord::proposedTime, 6, 70, EntryKind::Text},
    {&FlightPlanRecord::route, 11, 8, EntryKind::WholeLine},
    {&FlightPlanRecord::cruiseAltitude, 12, 70, EntryKind::Text},
    {&FlightPlanRecord::destination, 16, 7, EntryKind::Text},
    {&FlightPlanRecord::eteHours, 15, 24, EntryKind::Text},
    {&FlightPlanRecord::eteMinutes, 16, 24, EntryKind::Text},
    {&FlightPlanRecord::remarks, 16, 32, EntryKind::WholeLine},
    {&FlightPlanRecord::fuelHours, 19, 12, EntryKind::Text},
    {&FlightPlanRecord::fuelMinutes, 20, 12, EntryKind::Text},
    {&FlightPlanRecord::alternate1, 19, 19, EntryKind::Text},
    {&FlightPlanRecord::alternate2, 20, 19, EntryKind::Text},
    {&FlightPlanRecord::pilotName, 18, 38, EntryKind::Text},
    {&FlightPlanRecord::pilotPhone, 18, 62, EntryKind::Text},
    {&FlightPlanRecord::pilotAddress, 19, 35, EntryKind::WholeLine},
    {&FlightPlanRecord::homeBase, 20, 43, EntryKind::WholeLine},
    {&FlightPlanRecord::numberAboard, 22, 16, EntryKind::Text},
    {&FlightPlanRecord::aircraftColor, 22, 27, EntryKind::WholeLine},
    {&FlightPlanRecord::destinationPhone, 22, 62, EntryKind::Text},
};

}  // namespace

void DrawFlightPlanForm(Shell& shell) {
  shell.HighlightColors();
  DrawFormBox(shell);
  shell.WriteAt(2, 34, "FLIGHT PLAN");
  shell.WriteAt(23, 26, "[ Press <Enter> if no change ]");
  shell.TextColors();
  for (const Label& label : kLabels) shell.WriteAt(label.row, label.column, label.text);
  shell.HighlightColors();
  for (const Label& label : kBrackets) shell.WriteAt(label.row, label.column, label.text);
}

void WriteFlightPlanValues(Shell& shell, const FlightPlanRecord& plan) {
  shell.HighlightColors();
  for (const FormField& f : kFields) shell.WriteAt(f.row, f.column, plan.*f.field);
}

void EnterField(Shell& shell, int row, int column, EntryKind kind, std::string& value) {
  shell.screen().Locate(row, column);
  std::string answer = kind == EntryKind::Text ? EnterText(shell) : EnterLine(shell);
  if (!answer.empty()) value = std::move(answer);
}

void EnterFlightPlanFields(Shell& shell, FlightPlanRecord& plan) {
  shell.HighlightColors();
  for (const FormField& f : kFields) EnterField(shell, f.row, f.column, f.entry, plan.*f.field);
}

}  // namespace qelvor
