#pragma once
// What the fuzz targets share: a scratch directory that lives as long as
// the fuzzing process (files are rewritten for every input), and a check
// that aborts with a message, so libFuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <unistd.h>

#include "platform/files/dos_files.h"

namespace qelvor::fuzzing {

[[noreturn]] inline void Broken(const char* what) {
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

#define FUZZ_CHECK(condition) \
  do {                        \
    if (!(condition)) ::qelvor::fuzzing::Broken(#condition); \
  } while (0)

/// A text the field writer puts down bare and the field reader takes back
/// the same: no separator, quote or end of content in it, no leading blank.
inline bool Keepable(std::string_view text) {
  return text.find_first_of(",\"\r\n\x1a") == std::string_view::npos &&
         (text.empty() || text.front() != ' ');
}

/// One directory for the process, drive C: and the current directory.
class FuzzDirectory {
 public:
  FuzzDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "qelvor-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) Broken("mkdtemp");
    path_ = std::filesystem::canonical(pattern).string();
  }
  ~FuzzDirectory() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }

  const std::string& Path() const { return path_; }
  void Put(const std::string& name, std::string_view bytes) const {
    std::ofstream out(path_ + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  DosFiles Files() const { return DosFiles(std::map<char, std::string>{{'C', path_}}, path_); }

 private:
  std::string path_;
};

inline FuzzDirectory& Directory() {
  static FuzzDirectory directory;
  return directory;
}

}  // namespace qelvor::fuzzing
