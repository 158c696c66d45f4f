#pragma once
// The one output channel every report writes through. The same code sends
// the screen copy and the printed copy of a report: on the screen the lines
// go at the cursor in the colours in force, so that a long report scrolls;
// on the printer every line ends with CR LF. Column positions are the same
// on both.

#include <string>
#include <string_view>

namespace qelvor {

class PrinterPort;
class Screen;
struct Shell;

/// Titles of the printed reports, sent in double width after the SO byte.
inline constexpr std::string_view kFlightLogTitle = "              FLIGHT LOG             ";
inline constexpr std::string_view kWindCorrectionTitle = "     WIND CORRECTION/GROUND SPEED       ";
inline constexpr std::string_view kFlightPlanTitle = "               FLIGHT PLAN            ";
inline constexpr std::string_view kCostAnalysisTitle = "             COST ANALYSIS    ";

/// The names of the printed reports, given to a printer command for its
/// job (PrinterPort::Open).
inline constexpr std::string_view kFlightLogReport = "FLIGHT-LOG";
inline constexpr std::string_view kWindCorrectionReport = "WIND-CORRECTION";
inline constexpr std::string_view kFlightPlanReport = "FLIGHT-PLAN";
inline constexpr std::string_view kCostAnalysisReport = "COST-ANALYSIS";
inline constexpr std::string_view kWaypointListingReport = "WAYPOINT-LISTING";
inline constexpr std::string_view kWeightAndBalanceReport = "WEIGHT-AND-BALANCE";

/// The rules across a report's body, and the warning that ends the flight
/// log and the wind table.
inline const std::string kReportDoubleRule = "  |" + std::string(73, '=') + "|";
inline const std::string kReportSingleRule = "  |" + std::string(73, '-') + "|";
inline constexpr std::string_view kVerifyWarning =
    "   WARNING - Verify all data and courses with current aviation publications";

class ReportChannel {
 public:
  /// The screen copy: text at the cursor, a line end moves the cursor to
  /// column 1 of the next row (rows 1-24 scroll below row 24).
  explicit ReportChannel(Screen& screen);
  /// The printed copy of the report named `report` (one of the names
  /// above). Opens the port at once for that job: a destination that
  /// cannot be opened throws Failure 68 before anything is written; a
  /// failing write throws the port's printer number (24, 25, 27, 68).
  ReportChannel(PrinterPort& printer, std::string_view report);
  /// A channel left open by a failure closes its printer quietly.
  ~ReportChannel();
  ReportChannel(const ReportChannel&) = delete;
  ReportChannel& operator=(const ReportChannel&) = delete;

  bool OnPrinter() const { return printer_ != nullptr; }

  /// Text at the current position of the line.
  void Write(std::string_view text);
  /// Advances to column `column` (1-based) with blanks. A line already past
  /// it goes on at that column of the next line, so that a field never
  /// lands left of its place.
  void AtColumn(int column);
  /// Ends the line: CR LF on the printer, a line break on the screen.
  void EndLine();
  void Line(std::string_view text) {
    Write(text);
    EndLine();
  }
  /// The column the next character goes to, 1-based.
  int Column() const;

  /// Sends what is left and closes the printer (a command destination is
  /// waited for, and its failure thrown). Nothing to do on the screen.
  void Close();

 private:
  Screen* screen_ = nullptr;
  PrinterPort* printer_ = nullptr;
  std::string line_;  // printer: the line being built, sent at its end
};

/// The five lines that start every printed report: two empty lines,
/// ESC "x1" (near-letter quality), SO + title (double width), ESC "x0".
void SendPrinterHeading(ReportChannel& channel, std::string_view title);

/// A screen copy that has shown a screenful: the "Any Key" line on row 25,
/// a key, and the output goes on where it stood (the line stays until the
/// report blanks it).
void PauseForReader(Shell& shell);

}  // namespace qelvor
