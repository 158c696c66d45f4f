// Paths, drives and directories of DosFiles; the file operations are in
// dos_file_ops.cpp.
#include "platform/files/dos_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include "platform/files/dos_names.h"
#include "platform/failure.h"

namespace qelvor {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

std::string Join(const std::string& directory, std::string_view name) {
  std::string path = directory;
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

bool IsDirectory(const std::string& hostPath) {
  struct stat st {};
  return ::stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The host entry of a DOS name in a host directory: the name as given, else
// its upper-case form (what this program writes), else the first of the
// entries that differ from it only in case, so the choice is repeatable.
std::optional<std::string> FindEntry(const std::string& directory, const std::string& name) {
  struct stat st {};
  if (::lstat(Join(directory, name).c_str(), &st) == 0) return name;
  const std::string upper = ToUpperDos(name);
  if (upper != name && ::lstat(Join(directory, upper).c_str(), &st) == 0) return upper;
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view entryName = entry->d_name;
    if (SameDosName(entryName, name) && (!best || entryName < *best)) best = std::string(entryName);
  }
  ::closedir(dir);
  return best;
}

std::string Canonical(std::string_view hostPath) {
  std::string path(hostPath);
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    path = real;
    std::free(real);
  }
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string_view TextBeforeEof(std::string_view bytes) {
  return bytes.substr(0, std::min(bytes.find(kCtrlZ), bytes.size()));
}

std::string DosFiles::Resolved::Path() const { return Join(directory, name); }

namespace {

std::size_t Slot(char drive) { return static_cast<std::size_t>(drive - 'A'); }
bool IsDriveLetter(char drive) { return drive >= 'A' && drive <= 'Z'; }

}  // namespace

DosFiles::DosFiles(const std::map<char, std::string>& drives,
                   std::string_view hostWorkingDirectory) {
  Mount(DriveList(drives.begin(), drives.end()), hostWorkingDirectory);
}

void DosFiles::Mount(const DriveList& drives, std::string_view hostWorkingDirectory) {
  for (const auto& [letter, directory] : drives) {
    const char drive = ToUpperDos(std::string(1, letter))[0];
    if (IsDriveLetter(drive)) roots_[Slot(drive)] = Canonical(directory);
  }
  const std::string cwd = Canonical(hostWorkingDirectory);
  std::size_t deepest = 0;
  bool found = false;
  for (char drive = 'A'; drive <= 'Z'; ++drive) {
    if (!roots_[Slot(drive)]) continue;
    const std::string& root = *roots_[Slot(drive)];
    const bool inside = root == "/" || cwd == root ||
                        (cwd.size() > root.size() && cwd.compare(0, root.size(), root) == 0 &&
                         cwd[root.size()] == '/');
    if (inside && (!found || root.size() > deepest)) {
      found = true;
      deepest = root.size();
      drive_ = drive;
    }
  }
  if (!found) return;  // C: at its root
  Components& components = current_[Slot(drive_)].emplace();
  const std::string_view below =
      std::string_view(cwd).substr(*roots_[Slot(drive_)] == "/" ? 0 : deepest);
  std::size_t start = 0;
  while (start < below.size()) {
    std::size_t end = below.find('/', start);
    if (end == std::string_view::npos) end = below.size();
    if (end > start) components.emplace_back(below.substr(start, end - start));
    start = end + 1;
  }
}

DosFiles DosFiles::FromEnvironment() {
  DriveList drives{{'C', "/"}};
  for (char drive = 'A'; drive <= 'Z'; ++drive) {
    const std::string variable = std::string("QELVOR_DRIVE_") + drive;
    const char* value = std::getenv(variable.c_str());
    if (value != nullptr && *value != '\0') drives.emplace_back(drive, value);
  }
  // getcwd(3), not std::filesystem: a program at its first menu would
  // otherwise carry that library's code for this one call.
  char cwd[PATH_MAX];
  DosFiles files;
  files.Mount(drives, ::getcwd(cwd, sizeof cwd) != nullptr ? cwd : "/");
  return files;
}

const DosFiles::Components* DosFiles::CurrentComponents(char drive) const {
  if (!IsDriveLetter(drive) || !current_[Slot(drive)]) return nullptr;
  return &*current_[Slot(drive)];
}

const std::string& DosFiles::Root(char drive) const {
  if (!IsDriveLetter(drive) || !roots_[Slot(drive)] || !IsDirectory(*roots_[Slot(drive)])) {
    throw Failure{err::kDiskNotReady};
  }
  return *roots_[Slot(drive)];
}

DosFiles::Split DosFiles::SplitPath(std::string_view dosPath) const {
  Split split;
  split.drive = drive_;
  std::string_view rest = dosPath;
  if (rest.size() >= 2 && rest[1] == ':') {
    const char letter = ToUpperDos(rest.substr(0, 1))[0];
    if (letter < 'A' || letter > 'Z') throw Failure{err::kBadFileName};
    split.drive = letter;
    rest.remove_prefix(2);
  }
  Root(split.drive);
  if (rest.empty() || !IsSeparator(rest.front())) {
    if (const Components* current = CurrentComponents(split.drive)) split.names = *current;
  }
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = start;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    const std::string_view token = rest.substr(start, end - start);
    if (token == ".") {
      split.namesFile = false;
    } else if (token == "..") {
      if (!split.names.empty()) split.names.pop_back();
      split.namesFile = false;
    } else if (!token.empty()) {
      if (!IsValidDosName(token)) throw Failure{err::kBadFileName};
      split.names.emplace_back(token);
      split.namesFile = true;
    }
    start = end + 1;
  }
  if (!rest.empty() && IsSeparator(rest.back())) split.namesFile = false;
  return split;
}

DosFiles::Walked DosFiles::Walk(char drive, const std::vector<std::string>& names,
                                std::size_t count) const {
  Walked walked;
  walked.host = Root(drive);
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<std::string> entry = FindEntry(walked.host, names[i]);
    if (!entry) throw Failure{err::kPathNotFound};
    const std::string path = Join(walked.host, *entry);
    if (!IsDirectory(path)) throw Failure{err::kPathNotFound};
    walked.components.push_back(*entry);
    walked.host = path;
  }
  return walked;
}

DosFiles::Walked DosFiles::ResolveDirectory(std::string_view dosPath) const {
  const Split split = SplitPath(dosPath);
  return Walk(split.drive, split.names, split.names.size());
}

DosFiles::Resolved DosFiles::ResolveName(std::string_view dosPath) const {
  const Split split = SplitPath(dosPath);
  if (!split.namesFile) throw Failure{err::kBadFileName};
  const Walked walked = Walk(split.drive, split.names, split.names.size() - 1);
  Resolved resolved;
  resolved.directory = walked.host;
  const std::string& name = split.names.back();
  if (const std::optional<std::string> entry = FindEntry(walked.host, name)) {
    resolved.name = *entry;
    resolved.exists = true;
  } else {
    resolved.name = ToUpperDos(name);
  }
  return resolved;
}

std::string DosFiles::HostDirectory(char drive) const {
  std::string host = Root(drive);
  if (const Components* current = CurrentComponents(drive)) {
    for (const std::string& name : *current) host = Join(host, name);
  }
  return host;
}

void DosFiles::FollowOnHost() const {
  // Best effort: every path here is resolved without the host's working
  // directory, which only matters to child processes.
  try {
    if (::chdir(HostDirectory(drive_).c_str()) != 0) return;
  } catch (const Failure&) {
    return;
  }
}

std::string DosFiles::HostPath(std::string_view dosPath) const {
  const Split split = SplitPath(dosPath);
  if (!split.namesFile) return Walk(split.drive, split.names, split.names.size()).host;
  return ResolveName(dosPath).Path();
}

bool DosFiles::ChangeDirectory(std::string_view dosPath) {
  const bool driveOnly = dosPath.size() == 2 && dosPath[1] == ':';
  if (dosPath.empty() || driveOnly) return false;
  try {
    const Split split = SplitPath(dosPath);
    Walked walked = Walk(split.drive, split.names, split.names.size());
    if (split.drive == drive_ ? ::chdir(walked.host.c_str()) != 0
                              : ::access(walked.host.c_str(), X_OK) != 0) {
      return false;
    }
    current_[Slot(split.drive)] = std::move(walked.components);
    return true;
  } catch (const Failure&) {
    return false;
  }
}

void DosFiles::SelectDrive(std::string_view driveText) {
  if (driveText.empty()) return;
  const int number = (static_cast<unsigned char>(driveText.front()) & 31) - 1;
  if (number < 0 || number > 25) return;
  const char drive = static_cast<char>('A' + number);
  if (!roots_[Slot(drive)]) return;
  drive_ = drive;
  FollowOnHost();
}

char DosFiles::CurrentDrive() const { return drive_; }

std::string DosFiles::CurrentDirectory() const {
  std::string directory;
  if (const Components* current = CurrentComponents(drive_)) {
    for (const std::string& name : *current) directory += "\\" + ToUpperDos(name);
  }
  return directory.empty() ? "\\" : directory;
}

std::vector<std::string> DosFiles::ListFiles(std::string_view pattern) const {
  std::size_t nameStart = 0;
  if (const std::size_t separator = pattern.find_last_of("\\/"); separator != std::string_view::npos) {
    nameStart = separator + 1;
  } else if (pattern.size() >= 2 && pattern[1] == ':') {
    nameStart = 2;
  }
  std::string_view namePattern = pattern.substr(nameStart);
  if (namePattern.empty()) namePattern = "*.*";
  const std::string host = ResolveDirectory(pattern.substr(0, nameStart)).host;

  DIR* dir = ::opendir(host.c_str());
  if (dir == nullptr) ThrowForErrno(errno);
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!IsValidDosName(name) || !MatchesDosPattern(name, namePattern)) continue;
    struct stat st {};
    if (::stat(Join(host, name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    names.push_back(ToUpperDos(name));
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace qelvor
