#pragma once

#include <string>
#include <string_view>

#include "platform/dos_files.h"

namespace qelvor {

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
