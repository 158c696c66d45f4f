#pragma once
// Current drive and directory services shared by the programs.

#include <string>

#include "shell/shell.h"

namespace qelvor {

/// Makes current the drive named by the first character of `drive`.
void SelectDrive(Shell& shell, const std::string& drive);
/// 0 when the directory could be made current, 1 when not.
int ChangeDirectory(Shell& shell, const std::string& directory);

}  // namespace qelvor
