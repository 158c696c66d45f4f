#pragma once
// The console of a random walk: the scripted console, fed one random step
// (a key, a typed text, a click) each time the program blocks for input
// with nothing left to read. The steps are drawn from a seeded generator,
// so a walk is repeated exactly by its seed; the count of steps fed is
// what the watchdog watches.

#include <atomic>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/console/scripted_console.h"

namespace qelvor::walk {

/// Texts typed at a prompt: identifiers and states of the fixtures, numbers
/// of every form the screens take, names, answers, file names, and a few
/// that no prompt expects.
inline const std::vector<std::string> kTexts = {
    "ORL", "VORL", "TPA", "LAL", "GNV", "JAX", "DAB", "PBI", "VRB", "ABC", "FL", "GA", "DE",
    "RI", "fl", "XX", "120", "95", "8.5", "35", "0", "-3", "1", "2", "3", "12", "40", "41",
    "1500", "2300", "1430", ".38", "1E30", "-0", "99999", "N12345", "C172", "SMITH",
    "407-555-0100", "ORL-PBI", "ORL-VRB", "DELETE ORL-VRB", "Y", "N", "YES", "C", "C:", "\\",
    "QELVOR", "DATA", "7", "15", "4", "", "  ", "ORLANDO EXECUTIVE AIRPORT AND A LONG NAME",
    "28", "32.5", "81", "19.9", "112.2", "L", "Q", "S", "\"QUOTED", "A\"B"};

class WalkConsole : public ScriptedConsole {
 public:
  WalkConsole(std::uint32_t seed, long steps) : ScriptedConsole(true), random_(seed), left_(steps) {}

  std::chrono::microseconds WaitForInput(std::chrono::microseconds timeout) override {
    if (timeout.count() < 0 && ScriptDone() && left_ > 0) {
      --left_;
      while (ScriptDone()) NextStep();  // an empty text types nothing
      fed.fetch_add(1, std::memory_order_relaxed);
    }
    return ScriptedConsole::WaitForInput(timeout);
  }

  long StepsLeft() const { return left_; }
  /// Steps fed so far; the watchdog sees the walk move on by it.
  std::atomic<long> fed{0};

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void NextStep() {
    const int roll = Below(100);
    if (roll < 30) {
      // Menu letters, either case, and the digits of numbered menus.
      static const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
      char c = kLetters[static_cast<std::size_t>(Below(static_cast<int>(kLetters.size())))];
      if (Below(4) == 0 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      Key(std::string(1, c));
      // A one-letter answer ("L", "Q", "D") at a prompt that takes a line.
      if (Below(4) == 0) Key(keys::kEnter);
    } else if (roll < 45) {
      Key(keys::kEnter);
    } else if (roll < 55) {
      Key(keys::kEsc);
    } else if (roll < 65) {
      // F1 to F10, Home, arrows, Page Up and Down, End, Ins, Del.
      static const int kScanCodes[] = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 71,
                                       72, 73, 75, 77, 79, 80, 81, 82, 83};
      Key(keys::Extended(kScanCodes[Below(static_cast<int>(std::size(kScanCodes)))]));
    } else if (roll < 68) {
      Key(Below(2) == 0 ? keys::kBackspace : std::string(" "));
    } else if (roll < 85) {
      const std::string& text = kTexts[static_cast<std::size_t>(Below(static_cast<int>(kTexts.size())))];
      if (Below(5) == 0) Type(text);
      else Line(text);
    } else {
      Click(1 + Below(25), 1 + Below(80), Below(6) == 0);
    }
  }

  std::mt19937 random_;
  long left_;
};

}  // namespace qelvor::walk
