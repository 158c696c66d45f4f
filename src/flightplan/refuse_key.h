#pragma once
// The answer of the flight-plan questions to a key they do not take.

#include "shell/shell.h"

namespace qelvor {

/// The beep; and when a left button still down ended the wait, a wait for
/// the next input before the question waits again. The button's release
/// is only seen once input is read: without it every new wait would end at
/// once on the same press, beeping and never showing the screen.
void RefuseKey(Shell& shell);

}  // namespace qelvor
