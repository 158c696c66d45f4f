#pragma once

#include <string>
#include <string_view>

namespace qelvor {

/// ASCII upper case of a DOS name; bytes 128-255 are left as they are (the
/// host file system knows nothing of the code page's letter pairs).
std::string ToUpperDos(std::string_view name);

/// True when two names are the same DOS name: equal ignoring ASCII case.
bool SameDosName(std::string_view a, std::string_view b);

/// True when one path component is a name DOS would accept for a file or
/// directory: not empty, no control characters (0-31), none of
/// * ? < > | " : + = ; , [ ] / \, and not starting with a dot (so ".FIL",
/// with nothing before the extension, is refused; "." and ".." are not
/// names, the path parser handles them before asking).
bool IsValidDosName(std::string_view name);

/// DOS wildcard match of a file name against a pattern, ignoring case, the
/// way the directory search compares names: name and extension are matched
/// separately (split at the last dot); "*" matches the rest of its part,
/// "?" matches one character or the end of the part. So "*.*" matches every
/// name, while "*" and "*." match only names without an extension.
bool MatchesDosPattern(std::string_view name, std::string_view pattern);

}  // namespace qelvor
