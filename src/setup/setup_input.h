#pragma once
// The setup program's key wait.

#include <chrono>

#include "shell/input.h"

namespace qelvor {

/// WaitKey, once the button of a click that ended the last wait has had the
/// chance to come up. The release reaches the mouse driver only while the
/// console waits, and these screens go on to their next wait without one:
/// the button would still read as held, ending every wait at once (the exit
/// question answered "no" before it was seen, the colour menu redrawn
/// without end). Waiting for the next event costs nothing: a key arriving
/// instead stays queued for WaitKey.
inline void WaitSetupKey(Shell& shell) {
  if (shell.input.leftButton != 0 || shell.input.rightButton != 0)
    shell.console().WaitForInput(std::chrono::microseconds{-1});
  WaitKey(shell);
}

}  // namespace qelvor
