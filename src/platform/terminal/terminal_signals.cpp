#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace qelvor::terminal_signals {
namespace {

// Every signal whose default is to end the program and that may be caught.
// The ones sent from outside are requests to end; the faults a program
// raises on itself cannot wait for the console.
// SIGXFSZ is not among them: it stays ignored, so that a write past the
// file-size limit fails like one to a full disk.
constexpr int kRequests[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
                             SIGPIPE, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGXCPU,
#ifdef SIGSTKFLT
                             SIGSTKFLT,
#endif
};
constexpr int kFaults[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT};
constexpr std::size_t kResetCapacity = 256;
constexpr int kMaxSignal = 65;

// Shared with the handlers, hence plain static storage.
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t pendingEnd = 0;
volatile sig_atomic_t handedOver = 0;
volatile sig_atomic_t stopRequested = 0;
volatile sig_atomic_t continued = 0;
int wakePipe[2] = {-1, -1};
struct termios savedMode;
char resetBytes[kResetCapacity];
volatile sig_atomic_t resetLength = 0;
struct sigaction previous[kMaxSignal];
bool installed[kMaxSignal] = {};

void RestoreTerminal() {
  ssize_t ignored = write(STDOUT_FILENO, resetBytes, static_cast<std::size_t>(resetLength));
  (void)ignored;
  tcsetattr(STDIN_FILENO, TCSADRAIN, &savedMode);
}

void EmergencyExit(int sig) {
  RestoreTerminal();
  _exit(128 + sig);
}

}  // namespace

void StopAsTheSystemWould() {
  // SIGTSTP's own default action, with this handler out of the way for it.
  struct sigaction standard {};
  struct sigaction ours {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(SIGTSTP, &standard, &ours);
  sigset_t tstp;
  sigset_t before;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, &before);
  kill(getpid(), SIGTSTP);
  sigprocmask(SIG_SETMASK, &before, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
}

namespace {

void OnSignal(int sig) {
  const int savedErrno = errno;
  if (sig == SIGWINCH) {
    resized = 1;
  } else if (sig == SIGTSTP) {
    // While a child has the terminal it answers for it; this program only
    // stops with it, as it would without a handler.
    if (handedOver)
      StopAsTheSystemWould();
    else
      stopRequested = 1;
  } else if (sig == SIGCONT) {
    if (!handedOver) continued = 1;
  } else if (handedOver) {
    if (sig != SIGINT && pendingEnd == 0) pendingEnd = sig;
  } else {
    if (pendingEnd != 0) EmergencyExit(sig);
    pendingEnd = sig;
  }
  ssize_t ignored = write(wakePipe[1], "s", 1);
  (void)ignored;
  errno = savedErrno;
}

// A fault raised by the program itself: the terminal is put back, and what
// was there before (the default, or a checker's report) takes the signal.
void OnFault(int sig, siginfo_t* info, void*) {
  const bool sentFromOutside = info == nullptr || info->si_code <= 0;
  if (sentFromOutside && sig != SIGABRT) {
    OnSignal(sig);
    return;
  }
  RestoreTerminal();
  sigaction(sig, &previous[sig], nullptr);
  // A real fault comes back when the instruction runs again; a signal sent
  // by a call must be sent again.
  if (sentFromOutside) raise(sig);
}

std::vector<int> Requests() {
  std::vector<int> list(std::begin(kRequests), std::end(kRequests));
  list.push_back(SIGWINCH);
  list.push_back(SIGTSTP);
  list.push_back(SIGCONT);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) list.push_back(sig);
  return list;
}

}  // namespace

void Install(const struct termios& shellMode) {
  if (wakePipe[0] < 0 && pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
    throw std::runtime_error(std::string("cannot create a pipe: ") + std::strerror(errno));
  savedMode = shellMode;
  resetLength = 0;
  resized = 0;
  pendingEnd = 0;
  handedOver = 0;
  stopRequested = 0;
  continued = 0;
  const std::vector<int> requests = Requests();
  struct sigaction action{};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (int sig : requests) sigaddset(&action.sa_mask, sig);
  action.sa_flags = SA_RESTART;
  for (int sig : requests) {
    if (sig >= kMaxSignal) continue;
    installed[sig] = sigaction(sig, &action, &previous[sig]) == 0;
  }
  struct sigaction fault = action;
  fault.sa_handler = nullptr;
  fault.sa_sigaction = OnFault;
  fault.sa_flags = SA_RESTART | SA_SIGINFO;
  for (int sig : kFaults) installed[sig] = sigaction(sig, &fault, &previous[sig]) == 0;
}

void SetEmergencyReset(std::string_view reset) {
  resetLength = 0;  // the handler never sees a half-copied string
  const std::size_t n = std::min(reset.size(), kResetCapacity);
  std::memcpy(resetBytes, reset.data(), n);
  resetLength = static_cast<sig_atomic_t>(n);
}

void Uninstall() {
  for (int sig = 1; sig < kMaxSignal; ++sig) {
    if (!installed[sig]) continue;
    sigaction(sig, &previous[sig], nullptr);
    installed[sig] = false;
  }
}

int WakeDescriptor() { return wakePipe[0]; }

void DrainWake() {
  char buffer[64];
  while (read(wakePipe[0], buffer, sizeof buffer) > 0) {
  }
}

bool TakeResize() {
  if (!resized) return false;
  resized = 0;
  return true;
}

int PendingEnd() { return pendingEnd; }

bool TakeStopRequest() {
  if (!stopRequested) return false;
  stopRequested = 0;
  return true;
}

bool TakeContinued() {
  if (!continued) return false;
  continued = 0;
  return true;
}

void SetHandedOver(bool on) { handedOver = on ? 1 : 0; }

}  // namespace qelvor::terminal_signals
