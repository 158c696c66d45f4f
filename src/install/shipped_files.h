#pragma once
// What an installed tool finds beside itself: the shipped files in the
// share folder of its installation, and the companion programs in its own
// folder.

#include <ostream>
#include <string>

namespace qelvor::install {

/// A shipped file or folder: the installed share folder beside the program
/// (lib/qelvor/ -> share/qelvor/RELATIVE), else `sourceFile`, the source
/// tree's, for a program run from its build.
std::string ShippedFile(const std::string& relative, const char* sourceFile);

/// As ShippedFile, unless the environment variable `variable` names another.
std::string ShippedFileUnlessSet(const char* variable, const std::string& relative, const char* sourceFile);

/// Hands this process over to the companion `name` beside this executable,
/// with the same command line, so that its output, messages and exit status
/// are the command's own; never one on PATH, as the user chose this
/// program. Returns 1 after one line on `err` ("qelvor-export: cannot
/// start the navigation log PATH: ...", `tool` and `what`) when it cannot be
/// started.
int StartCompanion(const char* tool, const char* what, const char* name, const char* const* argv,
                   std::ostream& err);

}  // namespace qelvor::install
