#include "shell/report_channel.h"

#include <utility>

#include "platform/failure.h"
#include "platform/processes/printer.h"
#include "platform/console/screen.h"
#include "shell/input.h"
#include "shell/shell.h"

namespace qelvor {

ReportChannel::ReportChannel(Screen& screen) : screen_(&screen) {}

ReportChannel::ReportChannel(PrinterPort& printer, std::string_view report) : printer_(&printer) {
  printer.Open(report);
}

ReportChannel::~ReportChannel() {
  if (printer_ == nullptr || !printer_->IsOpen()) return;
  // Only reached when a failure is already on its way to the handler; a
  // second one from closing would say nothing new.
  try {
    printer_->Close();
  } catch (const Failure&) {
  }
}

void ReportChannel::Write(std::string_view text) {
  if (printer_ != nullptr)
    line_ += text;
  else
    screen_->Print(text);
}

void ReportChannel::AtColumn(int column) {
  if (Column() > column) EndLine();
  const int blanks = column - Column();
  if (blanks > 0) Write(std::string(static_cast<std::size_t>(blanks), ' '));
}

void ReportChannel::EndLine() {
  if (printer_ == nullptr) {
    screen_->NewLine();
    return;
  }
  line_ += "\r\n";
  // Cleared first: after a failed write the line is not sent again.
  const std::string bytes = std::move(line_);
  line_.clear();
  printer_->Write(bytes);
}

int ReportChannel::Column() const {
  if (printer_ == nullptr) return screen_->CursorColumn();
  return static_cast<int>(line_.size()) + 1;
}

void ReportChannel::Close() {
  if (printer_ == nullptr) return;
  if (!line_.empty()) {
    const std::string bytes = std::move(line_);
    line_.clear();
    printer_->Write(bytes);
  }
  printer_->Close();
}

void SendPrinterHeading(ReportChannel& channel, std::string_view title) {
  channel.EndLine();
  channel.EndLine();
  channel.Line("\x1bx1");
  channel.Write("\x0e");
  channel.Line(title);
  channel.Line("\x1bx0");
}

void PauseForReader(Shell& shell) {
  Screen& screen = shell.screen();
  const int row = screen.CursorRow();
  const int column = screen.CursorColumn();
  ShowAnyKeyLine(shell);
  WaitAnyKey(shell);
  screen.Locate(row, column);
}

}  // namespace qelvor
