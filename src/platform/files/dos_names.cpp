#include "platform/files/dos_names.h"

namespace qelvor {
namespace {

char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// One part (name or extension) against its pattern. DOS fills the rest of a
// part after "*" with "?", so pattern characters after a "*" never count.
bool MatchPart(std::string_view name, std::string_view pattern) {
  std::size_t j = 0;
  for (char c : pattern) {
    if (c == '*') return true;
    if (c == '?') {
      if (j < name.size()) ++j;
      continue;
    }
    if (j >= name.size() || UpperAscii(name[j]) != UpperAscii(c)) return false;
    ++j;
  }
  return j == name.size();
}

struct Parts {
  std::string_view base;
  std::string_view extension;
};

Parts SplitAtLastDot(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

}  // namespace

std::string ToUpperDos(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = UpperAscii(c);
  return upper;
}

bool SameDosName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  }
  return true;
}

bool IsValidDosName(std::string_view name) {
  // A leading dot covers ".", "..", ".FIL" and the host's hidden files.
  if (name.empty() || name.front() == '.') return false;
  constexpr std::string_view kForbidden = "*?<>|\":+=;,[]/\\";
  for (char c : name) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
    if (kForbidden.find(c) != std::string_view::npos) return false;
  }
  return true;
}

bool MatchesDosPattern(std::string_view name, std::string_view pattern) {
  const Parts n = SplitAtLastDot(name);
  const Parts p = SplitAtLastDot(pattern);
  return MatchPart(n.base, p.base) && MatchPart(n.extension, p.extension);
}

}  // namespace qelvor
