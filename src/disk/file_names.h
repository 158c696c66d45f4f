#pragma once
// Names the pilot types for the disk operations (a state, a saved log).

#include <cstddef>
#include <string_view>

namespace qelvor {

/// Longest name of one file or directory the host takes.
inline constexpr std::size_t kLongestHostName = 255;

/// Throws Failure 64 (bad file name) when a name of the path is longer than
/// any file could be named: such a name is a typing slip, and "not found"
/// would wrongly suggest the file is merely missing.
void CheckNameLengths(std::string_view dosPath);

}  // namespace qelvor
