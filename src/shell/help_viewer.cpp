#include "shell/help_viewer.h"

#include "platform/dos_files.h"
#include "shell/input.h"

namespace qelvor {

void ShowHelp(Shell& shell, int firstScreenEnd, int last) {
  RecordFile help(shell.io.files, kHelpFile, kHelpRecordLength);
  int s = firstScreenEnd;
  for (;;) {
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
    s = t;
    shell.MenuHighlightColors();
    shell.WriteAt(20, 21, std::string(40, '\xCD'));
    shell.WriteAt(21, 23, " <PAGE UP> - <PAGE DOWN>  OR  <Q>UIT ");
    if (t == last) shell.WriteAt(21, 23, "  End of Help               ");
    shell.TextColors();

    for (;;) {
      WaitKey(shell);
      const std::string& key = shell.input.key;
      if (key == keys::kPageUp) {
        s -= 10;
        break;
      }
      if (key == keys::kPageDown || IsEnter(key)) {
        s += 10;
        break;
      }
      if (IsEsc(key) || key == "Q") return;
      shell.console().Beep();
    }
  }
}

}  // namespace qelvor
