#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/host_io.h"

namespace qelvor {

/// Byte 26, the end of a DOS text file.
inline constexpr char kCtrlZ = '\x1a';

/// The readable part of a DOS text file: everything before the first Ctrl-Z.
std::string_view TextBeforeEof(std::string_view bytes);

/// DOS paths over the host file system.
///
/// A drive letter is a host directory. Both "\" and "/" separate
/// directories; a path without a drive uses the current drive, a path that
/// does not start at the root uses that drive's current directory; "." and
/// ".." work and never climb above the root. Each name is looked up ignoring
/// case (an existing "fl.fil" is FL.FIL; should the host hold both fl.fil
/// and FL.FIL, the name as typed wins, then its upper-case form); a file or
/// directory made here gets the name in upper case, as DOS would write it.
/// Case is folded for ASCII letters only. DOS 8.3 lengths are not enforced:
/// the host takes longer names.
///
/// Every failure throws Failure with the number the users see:
/// 53 file not found, 76 a directory of the path not found, 64 a name DOS
/// refuses, 71 a drive that is not mapped or whose directory is missing,
/// 70 write-protected (a file without write permission bits counts as a
/// DOS read-only file, also for root), 61 disk full, 75 a directory where a
/// file was named, 57 any other host failure.
class DosFiles {
 public:
  /// drives: letter (either case) -> host directory; hostWorkingDirectory
  /// picks the current drive and directory: the drive whose root contains
  /// it (the deepest root wins), else C: at its root. The host process's
  /// own working directory is not touched here.
  DosFiles(const std::map<char, std::string>& drives, std::string_view hostWorkingDirectory);

  /// Drives from QELVOR_DRIVE_A .. QELVOR_DRIVE_Z (C: is "/" unless set),
  /// current drive and directory from the process's working directory.
  static DosFiles FromEnvironment();

  /// True when the path names a regular file that can be opened read-only.
  /// Never throws.
  bool FileExists(std::string_view dosPath) const;

  /// All bytes of the file, Ctrl-Z and all. Only a regular file is read: a
  /// directory, device or FIFO in its place is error 75, and is never
  /// waited on.
  std::string ReadFile(std::string_view dosPath) const;

  /// The first maxBytes bytes of the file (all of a shorter one), for a
  /// reader that refuses anything longer without holding it in memory.
  std::string ReadFileStart(std::string_view dosPath, std::size_t maxBytes) const;

  /// Replaces the file (or makes it) with bytes. The bytes go to a temporary
  /// file in the same directory that takes the old file's place only when
  /// written and synced: a failure leaves the old file as it was. What an
  /// earlier write of the same file left when it was killed goes first.
  void WriteFile(std::string_view dosPath, std::string_view bytes);

  /// Removes the temporary files that killed writes left in the directory
  /// (only this program's own, by their name, and none a write in progress
  /// holds). Never throws; a program calls it at start.
  void RemoveWriteLeftovers(std::string_view dosDirectory) const;

  /// Adds bytes at the end of a text file, making it when missing. A Ctrl-Z
  /// (and whatever follows it) is cut first, so the new text is readable; a
  /// last line without its line end gets CR LF first. A failure puts the
  /// file back as it was before the call.
  void AppendText(std::string_view dosPath, std::string_view bytes);

  void DeleteFile(std::string_view dosPath);

  /// Names of the regular files that match a DOS pattern ("*.*", "*.FIL",
  /// "C:\WPT\*.*"; a pattern ending in a separator means "*.*"), upper case,
  /// sorted. Only names DOS could use are listed. See MatchesDosPattern for
  /// "*" versus "*.*".
  std::vector<std::string> ListFiles(std::string_view pattern) const;

  void MakeDirectory(std::string_view dosPath);

  /// Makes the directory current on the drive it names. True on success.
  /// On the current drive the host process follows, so that child
  /// processes start where the user is.
  bool ChangeDirectory(std::string_view dosPath);

  /// Makes current the drive numbered (code of the first character AND 31)
  /// - 1, A being 0. An empty text or an unmapped drive changes nothing.
  void SelectDrive(std::string_view driveText);

  /// Current drive letter, 'A' to 'Z'.
  char CurrentDrive() const;

  /// Current directory of the current drive, DOS form: "\" for the root,
  /// else "\WORK\RUN" (upper case, no trailing separator).
  std::string CurrentDirectory() const;

  /// The host path a DOS path stands for; a name that does not exist yet
  /// is the upper-case name it would be made with. Throws like the rest.
  std::string HostPath(std::string_view dosPath) const;

  /// The write through which file contents go; tests replace it.
  void SetWriteFunction(WriteFunction write) { write_ = std::move(write); }
  const WriteFunction& CurrentWriteFunction() const { return write_; }

 private:
  /// Host names below a drive's root, one per directory level.
  using Components = std::vector<std::string>;

  /// A DOS path taken apart: its drive and the names from the root down,
  /// "." and ".." already applied. namesFile: the last name is a file name
  /// (no trailing separator, not "." or "..").
  struct Split {
    char drive = 0;
    std::vector<std::string> names;
    bool namesFile = false;
  };

  struct Walked {
    Components components;  ///< host names as found
    std::string host;       ///< host path of the directory
  };

  struct Resolved {
    std::string directory;  ///< host path of the directory holding the name
    std::string name;       ///< host name: existing, or upper case when new
    bool exists = false;
    std::string Path() const;
  };

  Split SplitPath(std::string_view dosPath) const;
  /// Follows the first count names from the root; each must be a directory.
  Walked Walk(char drive, const std::vector<std::string>& names, std::size_t count) const;
  /// The directory the path names; every name must exist.
  Walked ResolveDirectory(std::string_view dosPath) const;
  /// The file (or new directory) the path names; its directory must exist.
  Resolved ResolveName(std::string_view dosPath) const;
  /// Host root of a mapped drive whose directory is there; else throws 71.
  const std::string& Root(char drive) const;
  std::string HostDirectory(char drive) const;
  void FollowOnHost() const;

  /// Drive letters with their host directories, in the order given.
  using DriveList = std::vector<std::pair<char, std::string>>;
  DosFiles() = default;
  void Mount(const DriveList& drives, std::string_view hostWorkingDirectory);
  /// The current directory of a drive, when it has one other than its root.
  const Components* CurrentComponents(char drive) const;

  // By drive letter, A at 0: a table of 26 rather than a tree, which would
  // bring the C++ library's tree code into every program at start.
  std::array<std::optional<std::string>, 26> roots_;
  std::array<std::optional<Components>, 26> current_;
  char drive_ = 'C';
  WriteFunction write_ = SystemWrite();
};

/// A file of fixed-length records opened for random access (TEMP.FIL 63
/// bytes, AC.DAT 218, QELVOR.HLP 40). Record n, counted from 1, starts at
/// byte (n - 1) x recordLength. As DOS did, opening creates a missing file
/// empty. A file that may not be written (a read-only help file) is opened
/// for reading only; writing to it then fails with 70.
///
/// Bytes that the file does not hold read as NUL: a record past the end,
/// the missing part of a short last record, the gap left by writing beyond
/// the end. NUL shows as a blank on the PC screen, so an empty help file
/// shows blank lines.
class RecordFile {
 public:
  /// recordLength: 1 to 32767 bytes (std::invalid_argument otherwise).
  RecordFile(DosFiles& files, std::string_view dosPath, int recordLength);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  /// The recordLength bytes of record n, 1 to kMaxRecord (else Failure 63).
  std::string Read(long n) const;

  /// Writes bytes as record n (1 to kMaxRecord, else Failure 63), cut to
  /// the record length or padded with NUL. Writing past the end extends
  /// the file. A failure leaves the file as it was.
  void Write(long n, std::string_view bytes);

  /// Whole records in the file: its length divided by the record length.
  long RecordCount() const;

  /// Syncs and closes; throws on failure. The destructor closes quietly.
  void Close();

  /// The highest record number a random-access file takes.
  static constexpr long kMaxRecord = 16777215;

 private:
  off_t OffsetOf(long n) const;

  int fd_ = -1;
  bool writable_ = true;
  int recordLength_;
  WriteFunction write_;
};

}  // namespace qelvor
