#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <algorithm>
#include <iterator>
#include <string>
#include <stdexcept>

namespace qelvor::terminal_signals {
namespace {

constexpr int kHandled[] = {SIGINT, SIGTERM, SIGHUP, SIGWINCH};
constexpr std::size_t kResetCapacity = 256;

// Shared with the handlers, hence plain static storage.
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t pendingEnd = 0;
volatile sig_atomic_t handedOver = 0;
int wakePipe[2] = {-1, -1};
struct termios savedMode;
char resetBytes[kResetCapacity];
volatile sig_atomic_t resetLength = 0;
struct sigaction previous[sizeof kHandled / sizeof kHandled[0]];

void EmergencyExit(int sig) {
  ssize_t ignored = write(STDOUT_FILENO, resetBytes, static_cast<std::size_t>(resetLength));
  (void)ignored;
  tcsetattr(STDIN_FILENO, TCSADRAIN, &savedMode);
  _exit(128 + sig);
}

void OnSignal(int sig) {
  const int savedErrno = errno;
  if (sig == SIGWINCH) {
    resized = 1;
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

}  // namespace

void Install(const struct termios& shellMode) {
  if (wakePipe[0] < 0 && pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
    throw std::runtime_error(std::string("cannot create a pipe: ") + std::strerror(errno));
  savedMode = shellMode;
  resetLength = 0;
  resized = 0;
  pendingEnd = 0;
  handedOver = 0;
  struct sigaction action{};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (int sig : kHandled) sigaddset(&action.sa_mask, sig);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kHandled); ++i)
    sigaction(kHandled[i], &action, &previous[i]);
}

void SetEmergencyReset(std::string_view reset) {
  resetLength = 0;  // the handler never sees a half-copied string
  const std::size_t n = std::min(reset.size(), kResetCapacity);
  std::memcpy(resetBytes, reset.data(), n);
  resetLength = static_cast<sig_atomic_t>(n);
}

void Uninstall() {
  for (std::size_t i = 0; i < std::size(kHandled); ++i) sigaction(kHandled[i], &previous[i], nullptr);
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

void SetHandedOver(bool on) { handedOver = on ? 1 : 0; }

}  // namespace qelvor::terminal_signals
