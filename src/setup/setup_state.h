#pragma once
// All program-wide data of the setup program, its places and its handle.

#include "platform/platform.h"
#include "setup/colors.h"
#include "shell/configuration.h"
#include "shell/shell.h"

namespace qelvor {

struct SetupState {
  /// The record that "<S>ave and Exit" writes; changes live here until then.
  Configuration config;
  InputState input;
  /// The values last typed on the user colour screen, 0 until then; never
  /// read from the configuration file.
  ColorRoles userColors{};
  /// Number of the most recent trapped failure, 0 while there has been none:
  /// the failure screen of the directory step shows it.
  int lastErrorNumber = 0;
};

/// Where a screen of the setup program passes control.
enum class SetupPlace {
  Start,             // configuration read or defaults
  SetupMenu,
  ColorMenu,
  UserColors,
  MouseQuestion,
  DriveScreen,
  SaveAndExit,
  ExitQuestion,
  DirectoryFailure,  // the error page with no failure pending
  Stop,
};

struct SetupProgram {
  explicit SetupProgram(Platform& platform) : io(platform) {}
  SetupProgram(const SetupProgram&) = delete;
  SetupProgram& operator=(const SetupProgram&) = delete;

  Platform& io;
  SetupState state;
  Shell shell{io, state.config, state.input, ProgramKind::Setup};
};

}  // namespace qelvor
