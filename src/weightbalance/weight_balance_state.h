#pragma once
// All program-wide data of the weight-and-balance program, its places and
// its handle. The program shares nothing in memory with the main program.

#include "platform/platform.h"
#include "shell/configuration.h"
#include "shell/shell.h"
#include "weightbalance/aircraft_record.h"

namespace qelvor {

struct WeightBalanceState {
  /// Read once at start; the colours, window look and mouse flag are used.
  Configuration config;
  InputState input;
  /// The working record: empty at start, replaced only by a retrieval,
  /// changed only by the entry screen; returning to the menu keeps it.
  AircraftRecord aircraft;
};

/// Where a screen sequence of the program passes control.
enum class WbPlace {
  Start,
  Menu,         // the menu screen, drawn in full
  Help,         // the help pages of this program, then the menu
  EntryScreen,  // the working record item by item
  Retrieve,     // slot list and the retrieve prompt
  DeleteOne,    // slot list and the delete prompt
  DeleteAll,    // the question, then a reset of AC.DAT
  Save,         // slot list and the save prompt
  Report,       // the balance computed and shown
  Stop,         // the program ends; the screen stays as it is
};

struct WeightBalanceProgram {
  explicit WeightBalanceProgram(Platform& platform) : io(platform) {}
  WeightBalanceProgram(const WeightBalanceProgram&) = delete;
  WeightBalanceProgram& operator=(const WeightBalanceProgram&) = delete;

  Platform& io;
  WeightBalanceState state;
  /// The program stopped because QELVOR.PRO was not there (exit status 1).
  bool configurationMissing = false;
  Shell shell{io, state.config, state.input, ProgramKind::WeightBalance};
};

}  // namespace qelvor
