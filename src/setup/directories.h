#pragma once
// The drive and directory services only the setup program uses, over the
// DOS layer's current drive and directory.

#include <cstdint>
#include <string>

namespace qelvor {

class DosFiles;

/// Letter of the current drive, "A" to "Z".
std::string GetCurrentDrive(const DosFiles& files);

/// Current directory of the current drive without drive letter and without
/// the leading backslash ("" for the root, "WORK\RUN").
std::string GetCurrentDirectory(const DosFiles& files);

/// Whether the path can be made current. A path of at least 3 characters
/// whose second is ":" is tested on that drive. The current drive and
/// directory are the same afterwards as before. Throws Failure{71} (drive
/// not ready) when the drive named is not there.
bool DirectoryExists(DosFiles& files, const std::string& path);

/// Creates a directory: 0 when it was made, 1 when it could not be.
std::int16_t MakeDirectory(DosFiles& files, const std::string& path);

}  // namespace qelvor
