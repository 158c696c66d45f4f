#pragma once
// The signals a full-screen program must answer: window size changes, a
// stop from outside (SIGTSTP) and the continue after it (SIGCONT), and
// every signal that would end the program (SIGINT, SIGTERM, SIGHUP, SIGQUIT,
// SIGUSR1 ...), after which the terminal must be given back in a usable
// state. A fault of the program's own (SIGSEGV ...) puts the terminal back
// and goes on as it would have without these handlers.
//
// The handlers only take note and wake the console's wait through a pipe; the
// console ends the program from there, so that files are closed on the way
// out. A second request before the first was taken up ends the program from
// the handler itself, after putting the terminal back.

#include <termios.h>

#include <string_view>

namespace qelvor::terminal_signals {

/// Installs the handlers. `shellMode` is the terminal mode the emergency exit
/// puts back. Throws std::runtime_error if the wake-up pipe cannot be made.
void Install(const struct termios& shellMode);
/// What the emergency exit writes to switch the terminal's modes back (at
/// most 256 bytes are kept).
void SetEmergencyReset(std::string_view bytes);
/// Puts back the handlers found before Install.
void Uninstall();

/// Readable after every handled signal.
int WakeDescriptor();
/// Empties the wake-up pipe.
void DrainWake();
/// Whether the window size changed since the last call.
bool TakeResize();
/// The ending signal that came, 0 if none.
int PendingEnd();
/// Whether SIGTSTP came since the last call: the console gives the
/// terminal back and stops the program.
bool TakeStopRequest();
/// Stops the program as SIGTSTP does without a handler; returns when it is
/// continued, or at once where the system drops the stop. Safe in a
/// signal handler.
void StopAsTheSystemWould();
/// Whether SIGCONT came since the last call (a stop from outside that the
/// console did not see, SIGSTOP say, ended): the console takes the
/// terminal back.
bool TakeContinued();

/// While a child program has the terminal, SIGINT from the keyboard is the
/// child's, and the other ending signals wait until it has ended; SIGTSTP
/// stops this program at once, SIGCONT is the child's.
void SetHandedOver(bool handedOver);

}  // namespace qelvor::terminal_signals
