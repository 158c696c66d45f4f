#include "flightplan/refuse_key.h"

#include <chrono>

namespace qelvor {

void RefuseKey(Shell& shell) {
  shell.console().Beep();
  if (shell.input.leftButton != 0) shell.console().WaitForInput(std::chrono::microseconds(-1));
}

}  // namespace qelvor
