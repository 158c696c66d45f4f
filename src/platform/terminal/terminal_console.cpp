#include "platform/terminal/terminal_console.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/console/ansi_screen.h"
#include "platform/cp437.h"
#include "platform/descriptor_wait.h"
#include "platform/terminal/terminal_signals.h"

namespace qelvor {
namespace {

// Any button, all motion, reported in the SGR form (no limit at column 223).
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1003h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1003l\x1b[?1000l";
constexpr const char* kEnlargeNotice = "Please enlarge the terminal to 80 x 25";
// The rest of an escape sequence comes in the same write of the terminal; a
// slow link may split it, and this is how long we wait for the rest.
constexpr int kSequenceRestMs = 30;
constexpr double kTicksPerSecond = 18.2;

/// Characters are drawn from Unicode, so the character type must be UTF-8
/// even where the environment names none. Only the character type: number
/// formatting must stay as the C library does it by default.
void UseUtf8Characters() {
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  if (!codeset || std::strcmp(codeset, "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

/// TERM as it may be shown on one line: bytes outside printable ASCII as \xNN.
std::string Printable(const char* text) {
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    if (byte >= 32 && byte < 127) {
      out += *p;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    }
  }
  return out;
}

/// Why the terminal type cannot draw the screens, or "" when it can: it is
/// set, the terminal database knows it, and it can move the cursor. A type
/// without cursor addressing would take keys blind under a blank screen.
/// Asked before curses starts, which would not free what it set up for an
/// unknown type.
std::string WhyNoCursorAddressing() {
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') return "TERM is not set";
  const std::string shown = "TERM=" + Printable(type);
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) {
    return shown + " is not a terminal type this system knows";
  }
  const char* move = tigetstr("cup");
  const bool moves = move != nullptr && move != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  return moves ? "" : shown + " cannot";
}

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (!value || value == reinterpret_cast<const char*>(-1)) return "";
  return value;
}

}  // namespace

TerminalConsole::TerminalConsole() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw TerminalUnavailable("standard input and output must be a terminal");
  if (const std::string why = WhyNoCursorAddressing(); !why.empty()) {
    throw TerminalCannotMoveCursor(why);
  }
  UseUtf8Characters();
  tcgetattr(STDIN_FILENO, &shellMode_);
  // Before curses starts, so that it leaves these signals to us.
  terminal_signals::Install(shellMode_);
  term_ = newterm(nullptr, stdout, stdin);
  if (!term_) {
    terminal_signals::Uninstall();
    throw TerminalUnavailable("cannot use the terminal");
  }
  set_term(term_);
  open_ = true;
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // we decode the bytes ourselves
  set_escdelay(1);
  typeahead(-1);  // draw whole frames even while keys arrive
  SetUpColors();

  const char* type = std::getenv("TERM");
  mouseCapable_ = !Capability("kmous").empty() || (type && std::strstr(type, "xterm"));
  terminal_signals::SetEmergencyReset(std::string(kMouseOff) + "\x1b[0m\x1b[?25h" +
                                      Capability("rmcup"));
  redrawAll_ = true;
  SetDescriptorWait([this](int fd, short events, std::chrono::milliseconds limit) {
    return WaitForDescriptorAnsweringSignals(fd, events, limit);
  });
}

TerminalConsole::~TerminalConsole() { Close(false); }

void TerminalConsole::SetUpColors() {
  mode_ = ColorMode::Mono;
  if (!has_colors() || start_color() == ERR) return;
  if (COLORS >= 16 && COLOR_PAIRS >= 128)
    mode_ = ColorMode::Sixteen;
  else if (COLORS >= 8 && COLOR_PAIRS >= 64)
    mode_ = ColorMode::Eight;
  else
    return;
  // Pair number = foreground + background * (number of foregrounds); pair 0
  // is black on black like the others instead of the terminal's defaults.
  const int foregrounds = mode_ == ColorMode::Sixteen ? 16 : 8;
  assume_default_colors(COLOR_BLACK, COLOR_BLACK);
  for (int bg = 0; bg < 8; ++bg)
    for (int fg = 0; fg < foregrounds; ++fg)
      if (fg + bg != 0) init_pair(static_cast<short>(fg + bg * foregrounds), static_cast<short>(fg), static_cast<short>(bg));
}

void TerminalConsole::Close(bool keepScreen) {
  if (!open_) return;
  if (!suspended_) {
    SetMouseReporting(false);
    LeaveCurses(keepScreen);
  }
  delscreen(term_);
  term_ = nullptr;
  SetDescriptorWait(nullptr);
  terminal_signals::Uninstall();
  open_ = false;
}

void TerminalConsole::LeaveCurses(bool keepScreen) {
  endwin();
  if (keepScreen && !TooSmall()) {
    WriteOut(ScreenAsTerminalOutput(screen(), mode_));
    normalScreenDrawn_ = true;
  } else if (normalScreenDrawn_) {
    // What is there is an old screen of ours or of a child, which would
    // pass for the last one.
    WriteOut("\x1b[0m\x1b[H\x1b[2J");
  }
}

void TerminalConsole::WriteOut(std::string_view bytes) {
  std::fflush(stdout);
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal is gone; nothing to restore on it
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void TerminalConsole::SetMouseReporting(bool on) {
  if (on == mouseReporting_) return;
  WriteOut(on ? kMouseOn : kMouseOff);
  mouseReporting_ = on;
}

int TerminalConsole::MouseReset() {
  if (!mouseCapable_) return 0;
  // Reporting starts with the first program that asks for the mouse, so that
  // a keyboard-only configuration keeps the terminal's own text selection.
  SetMouseReporting(true);
  input_.ForgetEndedClicks();
  return 2;
}

void TerminalConsole::Beep() { beep(); }

void TerminalConsole::Tone(int hertz, double ticks) {
  (void)hertz;
  const auto length = std::chrono::duration<double>(ticks > 0 ? ticks / kTicksPerSecond : 0.0);
  Pump(Clock::now() + std::chrono::duration_cast<Clock::duration>(length), false);
}

std::chrono::microseconds TerminalConsole::WaitForInput(std::chrono::microseconds timeout) {
  const Clock::time_point start = Clock::now();
  if (timeout.count() < 0)
    Pump(std::nullopt, true);
  else
    Pump(start + timeout, true);
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
}

void TerminalConsole::Pump(std::optional<Clock::time_point> deadline, bool untilInput) {
  for (;;) {
    TakeSignals();
    if (TooSmall()) {
      WaitUntilLargeEnough();
      continue;
    }
    Draw();
    // Input already queued ends the wait, yet what the terminal has sent
    // meanwhile (a button's release, say) is read first.
    const bool queued = untilInput && !input_.Empty();
    timespec wait{};
    timespec* waitPointer = nullptr;
    if (deadline || queued) {
      const auto left = queued ? Clock::duration::zero()
                               : std::max(Clock::duration::zero(), *deadline - Clock::now());
      const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
      wait.tv_sec = static_cast<time_t>(ns / 1000000000);
      wait.tv_nsec = static_cast<long>(ns % 1000000000);
      waitPointer = &wait;
    }
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {terminal_signals::WakeDescriptor(), POLLIN, 0}};
    const int ready = ppoll(fds, 2, waitPointer, nullptr);
    if (ready > 0) {
      if (fds[1].revents & POLLIN) terminal_signals::DrainWake();
      if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) ReadTerminal();
    }
    TakeSignals();
    if (untilInput && !input_.Empty()) return;
    if (deadline && Clock::now() >= *deadline) return;
  }
}

bool TerminalConsole::WaitForDescriptorAnsweringSignals(int fd, short events,
                                                        std::chrono::milliseconds limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  for (;;) {
    // What the program shows while it waits stays on the terminal, also
    // after a resize.
    Present();
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd fds[2] = {{fd, events, 0}, {terminal_signals::WakeDescriptor(), POLLIN, 0}};
    const int ready = poll(fds, 2, static_cast<int>(std::max<long long>(0, left.count())));
    if (ready > 0 && (fds[1].revents & POLLIN)) terminal_signals::DrainWake();
    if (const int sig = terminal_signals::PendingEnd()) throw TerminalClosed{128 + sig};
    if (ready > 0 && fds[0].revents != 0) return true;
    if (ready == 0 || Clock::now() >= deadline) return false;
  }
}

void TerminalConsole::TakeSignals() {
  if (const int sig = terminal_signals::PendingEnd()) throw TerminalClosed{128 + sig};
  if (terminal_signals::TakeStopRequest()) StopForShell();
  if (terminal_signals::TakeContinued()) TakeTerminalBack(mouseReporting_);
  if (terminal_signals::TakeResize()) {
    FollowTerminalSize();
    redrawAll_ = true;
  }
}

void TerminalConsole::FollowTerminalSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resizeterm(size.ws_row, size.ws_col);
}

bool TerminalConsole::TooSmall() const { return LINES < kScreenRows || COLS < kScreenColumns; }

void TerminalConsole::WaitUntilLargeEnough() {
  // Keys typed meanwhile stay with the terminal until the screen can be seen.
  while (TooSmall()) {
    erase();
    attrset(mode_ == ColorMode::Mono ? A_NORMAL : COLOR_PAIR(7));
    mvaddnstr(0, 0, kEnlargeNotice, COLS);
    attrset(A_NORMAL);
    curs_set(0);
    refresh();
    pollfd fd{terminal_signals::WakeDescriptor(), POLLIN, 0};
    poll(&fd, 1, -1);
    terminal_signals::DrainWake();
    TakeSignals();
  }
  redrawAll_ = true;
}

void TerminalConsole::Present() {
  if (!open_ || suspended_) return;
  TakeSignals();
  if (!TooSmall()) Draw();
}

void TerminalConsole::Draw() {
  const Screen& s = screen();
  const int pointerRow = pointerShown_ ? input_.Row() : 0;
  const int pointerColumn = pointerShown_ ? input_.Column() : 0;
  const bool cursorVisible = s.CursorVisible();
  if (!redrawAll_ && s.Version() == drawnVersion_ && pointerRow == drawnPointerRow_ &&
      pointerColumn == drawnPointerColumn_ && cursorVisible == drawnCursorVisible_ &&
      s.CursorRow() == drawnCursorRow_ && s.CursorColumn() == drawnCursorColumn_)
    return;
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column)
      DrawCell(row, column, s.At(row, column), row == pointerRow && column == pointerColumn);
  if (redrawAll_) clearok(curscr, TRUE);
  move(s.CursorRow() - 1, s.CursorColumn() - 1);
  curs_set(cursorVisible ? 1 : 0);
  refresh();
  redrawAll_ = false;
  drawnVersion_ = s.Version();
  drawnPointerRow_ = pointerRow;
  drawnPointerColumn_ = pointerColumn;
  drawnCursorVisible_ = cursorVisible;
  drawnCursorRow_ = s.CursorRow();
  drawnCursorColumn_ = s.CursorColumn();
}

void TerminalConsole::DrawCell(int row, int column, Cell cell, bool pointer) {
  // The PC's text-mode pointer inverts the colours of the cell under it.
  std::uint8_t attr = cell.attr;
  if (pointer && mode_ != ColorMode::Mono) attr ^= 0x77;
  CellStyle style = StyleOf(attr, mode_);
  if (pointer && mode_ == ColorMode::Mono) {
    style.reverse = !style.reverse;
    style.invisible = false;
  }
  attr_t attrs = A_NORMAL;
  if (style.bold) attrs |= A_BOLD;
  if (style.underline) attrs |= A_UNDERLINE;
  if (style.reverse) attrs |= A_REVERSE;
  if (style.blink) attrs |= A_BLINK;
  short pair = 0;
  if (mode_ != ColorMode::Mono)
    pair = static_cast<short>(style.foreground +
                              style.background * (mode_ == ColorMode::Sixteen ? 16 : 8));
  const wchar_t text[2] = {style.invisible ? L' ' : static_cast<wchar_t>(Cp437ToUnicode(cell.ch)),
                           L'\0'};
  cchar_t cc;
  setcchar(&cc, text, attrs, pair, nullptr);
  mvadd_wch(row - 1, column - 1, &cc);  // the bottom-right cell answers ERR, yet is drawn
}

void TerminalConsole::ReadTerminal() {
  std::vector<InputEvent> events;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) break;
    if (n <= 0) throw TerminalClosed{128 + SIGHUP};  // the terminal went away
    decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), events);
    if (!decoder_.Pending()) break;
    // An Esc with nothing already behind it is the Esc key; the rest of any
    // other sequence is on its way.
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    if (poll(&fd, 1, decoder_.LoneEscPending() ? 0 : kSequenceRestMs) <= 0) {
      decoder_.Flush(events);
      break;
    }
  }
  for (const InputEvent& e : events) input_.Push(e);
}

void TerminalConsole::StopForShell() {
  // The shell gets its terminal as every other way out leaves it: mouse
  // reporting off, the normal screen, the modes it had.
  const bool mouse = mouseReporting_;
  SetMouseReporting(false);
  def_prog_mode();
  endwin();
  std::fflush(stdout);
  // The stop itself as the system does it: where no shell could continue
  // the program (an orphaned process group) the signal is dropped and the
  // program goes on at once.
  terminal_signals::StopAsTheSystemWould();
  terminal_signals::TakeContinued();
  TakeTerminalBack(mouse);
}

void TerminalConsole::TakeTerminalBack(bool mouse) {
  reset_prog_mode();
  // The size may have changed meanwhile.
  FollowTerminalSize();
  // Whatever the shell wrote meanwhile is drawn over, every cell.
  redrawAll_ = true;
  clearok(curscr, TRUE);
  refresh();
  // Sent again even when it was on: the terminal may have been reset.
  mouseReporting_ = false;
  SetMouseReporting(mouse);
}

void TerminalConsole::Suspend() {
  if (!open_ || suspended_) return;
  mouseWanted_ = mouseReporting_;
  SetMouseReporting(false);
  def_prog_mode();
  // The child, or the shell, starts below the screen as the program left it.
  LeaveCurses(true);
  terminal_signals::SetHandedOver(true);
  suspended_ = true;
}

void TerminalConsole::Resume() {
  if (!open_ || !suspended_) return;
  terminal_signals::SetHandedOver(false);
  suspended_ = false;
  decoder_ = KeyDecoder{};
  input_.ReleaseButtons();
  TakeTerminalBack(mouseWanted_);
}

}  // namespace qelvor
