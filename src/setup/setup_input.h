#pragma once
// The setup program's key wait.

#include <chrono>

#include "shell/input.h"

namespace qelvor {

/// WaitKey, once the right button of a click that ended the last wait has
/// had the chance to come up. WaitKey gives a held left button the time of
/// a click to come up, but a right button still down reads as Enter at
/// once: on these screens, which take no Enter and wait again, one right
/// click would beep or redraw over and over until its release arrives.
/// Waiting for the next event costs nothing: a key arriving instead stays
/// queued for WaitKey.
inline void WaitSetupKey(Shell& shell) {
  if (shell.input.rightButton != 0) shell.console().WaitForInput(std::chrono::microseconds{-1});
  WaitKey(shell);
}

}  // namespace qelvor
