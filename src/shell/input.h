#pragma once
// Keyboard and mouse waits, the standard notices and prompts.

#include <string>

#include "shell/shell.h"

namespace qelvor {

/// Waits for a key or a mouse button and fills InputState: the key
/// upper-cased (extended keys unchanged), the pointer row and column, the
/// button flags (-1 down). A right button reads as Enter.
void WaitKey(Shell& shell);
/// Any key from the keyboard; the mouse is ignored, the key kept as typed.
void WaitAnyKey(Shell& shell);
/// Waits for a key for as long as limit - 1 keyboard polls take
/// (kPollDuration each), asleep meanwhile; a key ends it at once.
void PauseForKey(Shell& shell, int limit);
/// 79 blanks from column 1 in the text colour on the background colour.
void BlankRow(Shell& shell, int row);
/// "Please select from the keys listed" on the menu window's frame line.
void NotifyInvalidKey(Shell& shell);
/// The row-25 prompt, then WaitKey; the caller looks at the key.
void PromptContinueOrQuit(Shell& shell);
/// The "Any Key to Continue" line on row 25 (no wait).
void ShowAnyKeyLine(Shell& shell);
/// The "This selection not available" screen with its prompt and wait.
void ShowNotAvailable(Shell& shell);

/// True when the key is Esc.
inline bool IsEsc(const std::string& key) { return key == "\x1b"; }
inline bool IsEnter(const std::string& key) { return key == "\r"; }

}  // namespace qelvor
