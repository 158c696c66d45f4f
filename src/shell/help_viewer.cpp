#include "shell/help_viewer.h"

#include "platform/files/dos_files.h"
#include "shell/pager.h"

namespace qelvor {
namespace {

// The screenful of records up to `s` (below 10 counts as 10) and not past
// `last`, with the pager's line; returns the record it stopped at.
int ShowScreenful(Shell& shell, RecordFile& help, int s, int last) {
  if (s < 10) s = 10;
  int t = s - 10;
  int k = 0;
  while (t != s && t != last) {
    ++k;
    ++t;
    std::string record = help.Read(t);
    record.resize(kHelpRecordLength, ' ');
    shell.MenuTextColors();
    shell.WriteAt(9 + k, 23, record);
    if (t == last) shell.console().Tone(2000, 2);
  }
  shell.MenuHighlightColors();
  shell.WriteAt(20, 21, std::string(40, '\xCD'));
  shell.WriteAt(21, 23, " <PAGE UP> - <PAGE DOWN>  OR  <Q>UIT ");
  if (t == last) shell.WriteAt(21, 23, "  End of Help               ");
  shell.TextColors();
  return t;
}

}  // namespace

void ShowHelp(Shell& shell, int firstScreenEnd, int last) {
  RecordFile help(shell.io.files, kHelpFile, kHelpRecordLength);
  int s = firstScreenEnd;
  RunPager(
      shell, [&] { s = ShowScreenful(shell, help, s, last); },
      [&](PageTurn turn) { s += turn == PageTurn::Back ? -10 : 10; });
}

}  // namespace qelvor
