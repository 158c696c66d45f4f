#include "shell/configuration.h"

#include "platform/files/dos_files.h"
#include "shell/fields.h"
#include "shell/numbers.h"

namespace qelvor {

Configuration DefaultConfiguration() {
  Configuration c;
  c.textColor = 7;
  c.backgroundColor = 0;
  c.highlightColor = 15;
  c.menuTextColor = 7;
  c.menuBackgroundColor = 0;
  c.menuHighlightColor = 15;
  c.frameStyle = 4;
  c.windowMode = 3;
  c.mouseFlag = "N";
  return c;
}

std::string DataPath(const Configuration& config) {
  std::string path = config.dataDrive + config.dataDirectory + "\\";
  return path == "\\" ? std::string() : path;
}

bool ReadConfigurationFile(DosFiles& files, Configuration& config) {
  if (!files.FileExists(kConfigurationFile)) return false;
  FieldReader reader(files.ReadFile(kConfigurationFile));
  std::int16_t* numbers[] = {&config.textColor,       &config.backgroundColor,
                             &config.highlightColor,  &config.menuTextColor,
                             &config.menuBackgroundColor, &config.menuHighlightColor,
                             &config.frameStyle,      &config.windowMode};
  for (std::int16_t* field : numbers) *field = numbers::RoundToInt16(reader.ReadNumber());
  std::string* texts[] = {&config.mouseFlag, &config.dataDrive, &config.dataDirectory,
                          &config.programDrive, &config.programDirectory};
  for (std::string* field : texts) *field = reader.ReadText();
  return true;
}

std::int16_t FileExists(const DosFiles& files, const std::string& path) {
  return files.FileExists(path) ? std::int16_t{-1} : std::int16_t{0};
}

namespace {

// A text as the line can hold it and the reader give it back: the file has
// no quoting, so a comma would split the field and shift every later
// setting, a double quote would start a quoted field, and leading blanks are
// skipped when read. A hand-edited file can bring any of them in.
std::string Storable(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"') continue;
    if (c == ' ' && out.empty()) continue;
    out += c == ',' ? ' ' : c;
  }
  return out;
}

}  // namespace

std::string ConfigurationLine(const Configuration& config) {
  FieldWriter writer;
  for (std::int16_t n : {config.textColor, config.backgroundColor, config.highlightColor,
                         config.menuTextColor, config.menuBackgroundColor,
                         config.menuHighlightColor, config.frameStyle, config.windowMode})
    writer.Number(static_cast<float>(n));
  for (const std::string* t : {&config.mouseFlag, &config.dataDrive, &config.dataDirectory,
                               &config.programDrive, &config.programDirectory})
    writer.Text(Storable(*t));
  writer.EndLine();
  return writer.Bytes();
}

void WriteConfigurationFile(DosFiles& files, const Configuration& config) {
  files.WriteFile(kConfigurationFile, ConfigurationLine(config));
}

}  // namespace qelvor
