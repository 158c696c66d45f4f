#pragma once
// Whole files written so that a reader never sees half of one and a failure
// never loses what was there: the bytes go to a temporary file in the same
// directory, are synced, and only then take the file's name.

#include <string>
#include <string_view>

#include "platform/files/host_io.h"

namespace qelvor {

/// Replaces the host file `path` with `bytes`, or makes it. An existing
/// file keeps its permissions (and, written by root, its owner); a symbolic
/// link keeps pointing at the file it names, which is the one replaced.
/// Returns 0, or the errno of the failure, the old file then as it was.
int ReplaceHostFile(const std::string& path, std::string_view bytes,
                    const WriteFunction& write = SystemWrite());

/// Makes the host file `path` with `bytes`, never over an existing one:
/// EEXIST when the name is taken (the caller may try another), else 0 or
/// the errno of the failure. The name appears only with the whole file.
int CreateHostFile(const std::string& path, std::string_view bytes,
                   const WriteFunction& write = SystemWrite());

/// Removes what killed writes left in the host `directory`: the temporary
/// files that were to replace `target`, or all of this program's when it is
/// empty. Only files of the writer's own name pattern that no writer holds.
void RemoveAbandonedTemporaries(const std::string& directory, std::string_view target);

}  // namespace qelvor
