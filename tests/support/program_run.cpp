#include "support/program_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/cp437.h"
#include "qelvor/sections.h"

namespace qelvor::testing {

namespace fs = std::filesystem;

Configuration TestConfiguration() {
  Configuration c = DefaultConfiguration();
  c.textColor = 7;
  c.backgroundColor = 1;
  c.highlightColor = 14;
  c.menuTextColor = 11;
  c.menuBackgroundColor = 3;
  c.menuHighlightColor = 15;
  c.frameStyle = 4;
  c.windowMode = 2;
  c.mouseFlag = "N";
  return c;
}

std::string SourcePath(const std::string& relative) {
  return std::string(QELVOR_SOURCE_DIR) + "/" + relative;
}

std::string ReadHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

void WriteHostFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

ProgramRun::ProgramRun(bool mouse, const std::string& printerSetting)
    : console(mouse),
      files(std::map<char, std::string>{{'C', dir.Path()}}, dir.Path()),
      printer(printerSetting.starts_with("|") ? printerSetting
                                              : dir.Path() + "/" + printerSetting) {}

void ProgramRun::Write(const std::string& name, const std::string& bytes) {
  WriteHostFile(dir.Path() + "/" + name, bytes);
}

std::string ProgramRun::Read(const std::string& name) const {
  return ReadHostFile(dir.Path() + "/" + name);
}

bool ProgramRun::Exists(const std::string& name) const {
  return fs::exists(dir.Path() + "/" + name);
}

std::string ProgramRun::PrinterBytes() const { return Read("LPT1.PRN"); }

void ProgramRun::WriteConfiguration(const Configuration& config) {
  Write("QELVOR.PRO", ConfigurationLine(config));
}

void ProgramRun::InstallHelpFile() {
  Write("QELVOR.HLP", ReadHostFile(SourcePath("data/QELVOR.HLP")));
}

bool ProgramRun::RunMain() {
  try {
    RunMainProgram(platform);
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  }
}

bool ProgramRun::RunFrom(MainProgram& program, Next first) {
  try {
    RunSections(program, first);
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  }
}

std::string ProgramRun::Text(int row, int column, int length) const {
  return Cp437ToUtf8(console.screen().Bytes(row, column, column + length - 1));
}

}  // namespace qelvor::testing
