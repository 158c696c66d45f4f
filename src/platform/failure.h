#pragma once

namespace qelvor {

/// A file, device or arithmetic failure. Nothing checks for it where it
/// happens: the driver loop of each program catches it and hands the number
/// to the error handler, which resumes at the point the section key names.
struct Failure {
  int errorNumber;
};

/// Error numbers the users see; the handler picks its message by them.
namespace err {
inline constexpr int kDivisionByZero = 11;
inline constexpr int kOverflow = 6;
inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kPrinterTimeout = 24;
inline constexpr int kPrinterFault = 25;
inline constexpr int kOutOfPaper = 27;
inline constexpr int kFileNotFound = 53;
inline constexpr int kBadFileMode = 54;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceIo = 57;
inline constexpr int kFileExists = 58;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadRecordNumber = 63;
inline constexpr int kBadFileName = 64;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kPathAccess = 75;
inline constexpr int kPathNotFound = 76;
}  // namespace err

}  // namespace qelvor
