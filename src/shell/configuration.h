#pragma once
// The settings file shared by the three programs, QELVOR.PRO: one line of
// 13 comma-separated fields, written by the setup program only.

#include <cstdint>
#include <string>

namespace qelvor {

class DosFiles;

struct Configuration {
  std::int16_t textColor = 0;
  std::int16_t backgroundColor = 0;
  std::int16_t highlightColor = 0;
  std::int16_t menuTextColor = 0;
  std::int16_t menuBackgroundColor = 0;
  std::int16_t menuHighlightColor = 0;
  std::int16_t frameStyle = 0;
  std::int16_t windowMode = 0;
  std::string mouseFlag;
  std::string dataDrive;
  std::string dataDirectory;
  std::string programDrive;
  std::string programDirectory;
};

inline constexpr const char* kConfigurationFile = "QELVOR.PRO";

/// The setup program's starting values when there is no file yet.
Configuration DefaultConfiguration();

/// Data drive + data directory + "\"; empty (the current directory) when
/// both are empty.
std::string DataPath(const Configuration& config);

/// Reads QELVOR.PRO from the current directory into `config`. Returns false
/// when the file does not exist. A file with fewer than 13 fields throws the
/// end-of-file failure after the fields before the end have been stored.
/// Values are used as read; nothing is range-checked.
bool ReadConfigurationFile(DosFiles& files, Configuration& config);


/// The existence test by opening the file read-only: -1 when it opens,
/// 0 when not. The file is neither read nor changed.
std::int16_t FileExists(const DosFiles& files, const std::string& path);

/// The line the setup program writes, CR LF included.
std::string ConfigurationLine(const Configuration& config);

/// Replaces QELVOR.PRO; the old file survives a failed write.
void WriteConfigurationFile(DosFiles& files, const Configuration& config);

}  // namespace qelvor
