#pragma once
// The beep for a key or click that a screen of the cost analysis does not
// take, and the wait that must follow a click.

#include <chrono>

#include "shell/shell.h"

namespace qelvor {

/// Beeps. After a click (the screen may have been entered by one) the
/// button can still be down with its release not yet read from the
/// terminal: a new WaitKey would see the same press at once, for ever.
/// So a click first waits, without using the processor, for the next input
/// to arrive, leaving it for the next wait to read.
inline void RefuseKey(Shell& shell) {
  shell.console().Beep();
  if (shell.input.leftButton != 0) shell.console().WaitForInput(std::chrono::microseconds(-1));
}

}  // namespace qelvor
