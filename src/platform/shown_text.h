#pragma once
// Text a user gave (an option's value, a name read from a file) as an error
// line shows it: on one line, every byte visible, so that a message can be
// read and copied back whatever was typed.

#include <string>
#include <string_view>

namespace qelvor {

/// `given` with valid UTF-8 characters kept and everything else escaped:
/// a line feed, carriage return and tab as \n, \r and \t, NUL as \0, other
/// control characters (C0, DEL and C1) and bytes that are not valid UTF-8
/// as \xNN, one escape for each byte.
std::string ShownText(std::string_view given);

}  // namespace qelvor
