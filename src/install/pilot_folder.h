#pragma once
// Where an installed command works when it is started outside any prepared
// directory: the pilot's own data folder, made on first use from the files
// the package ships.

#include <functional>
#include <string>

#include "platform/files/host_io.h"

namespace qelvor::install {

/// Reads one environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

/// The pilot's data folder: $XDG_DATA_HOME/qelvor when XDG_DATA_HOME is an
/// absolute path, else $HOME/.local/share/qelvor. Empty when neither gives
/// an absolute path.
std::string PilotFolder(const EnvironmentLookup& environment);

/// True when the command should use the pilot's folder: no drive is mapped
/// by a non-empty QELVOR_DRIVE_A .. QELVOR_DRIVE_Z (as the programs read
/// them), and the host directory has no QELVOR.PRO of its own (in any case)
/// or is the pilot's folder itself or lies within it, or is the shipped
/// folder or lies within it (the installed files are never worked in).
bool UsesPilotFolder(const EnvironmentLookup& environment, const std::string& workingDirectory,
                     const std::string& shippedFolder = "");

/// The folder that holds the copy of the waypoint database: drive D:.
std::string DatabaseFolder(const std::string& pilotFolder);

/// Makes the pilot's folder ready from the shipped folder (QELVOR.PRO,
/// QELVOR.HLP, waypoints/*.FIL): the folder and its WAYPOINTS made when
/// missing; the configuration and every state file copied only when
/// missing, so what the pilot saved or sorted is never replaced; the help
/// file replaced when it differs from the shipped one. Each copy is written
/// to a temporary file that takes its name only when complete, so a folder
/// cut short by a full disk is completed on the next start. Throws
/// std::runtime_error naming the file and the cause. The copies' contents
/// go through `write`. When the installed database is of a newer cycle
/// than the one the copy was made from, the copy is renewed keeping the
/// pilot's waypoints (RenewIfShippedIsNewer), under the copy's lock, and a
/// renewal cut short is finished first. Without `withDatabase` the copy is
/// neither made nor read.
void PreparePilotFolder(const std::string& shippedFolder, const std::string& pilotFolder,
                        const WriteFunction& write = SystemWrite(), bool withDatabase = true);

}  // namespace qelvor::install
