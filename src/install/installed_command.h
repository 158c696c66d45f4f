#pragma once
// The small program installed in bin/ under each command's name: it picks
// the folder the command works in and starts the real program, which is
// installed beside its companions, so that those find each other.

namespace qelvor::install {

struct InstalledCommand {
  const char* name;       ///< "qelvor", "qelvor-export", ...
  bool terminalProgram;   ///< takes the terminal and works in its current directory
  const char* programDir; ///< real programs, relative to the install prefix
  const char* dataDir;    ///< shipped files, relative to the install prefix
  /// Reads the waypoint database: its copy is made ready, and renewed, at
  /// start. A tool that needs none never reads it, so a damaged copy
  /// cannot stop it.
  bool usesDatabase = true;
};

/// Starts PREFIX/programDir/name with the same arguments, PREFIX being the
/// folder above the one this executable lies in. Outside a prepared
/// directory, and in the installed data folder itself (see
/// UsesPilotFolder), the pilot's folder is made ready first,
/// and drive C: is mapped to it and D: to its database copy; a terminal
/// program is also started in it. Asking for help or the version (any
/// argument at all for a terminal program, which takes none) goes straight
/// to the real program and makes nothing. Returns only on failure: the exit
/// status, after one line on standard error.
int RunInstalledCommand(const InstalledCommand& command, int argc, char** argv);

}  // namespace qelvor::install
