// QELVOR.PRO as both readers take it: the main programs' reader and the
// setup program's start. The main reader either fills all 13 settings or
// fails with a listed error. The setup program starts from the defaults and
// what the file holds before it breaks off; whatever it starts from, the
// line it saves is read by the main reader to the same settings. Whatever
// the main reader accepts, the setup program starts from too.

#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/processes/command_interpreter.h"
#include "platform/failure.h"
#include "platform/platform.h"
#include "platform/processes/printer.h"
#include "platform/console/scripted_console.h"
#include "setup/setup_menu.h"
#include "shell/configuration.h"

using qelvor::Configuration;

namespace {

bool Same(const Configuration& a, const Configuration& b) {
  return qelvor::ConfigurationLine(a) == qelvor::ConfigurationLine(b);
}

// The setup program's settings after its start on the file: a failure goes
// to the error page and on to the menu with what was read.
Configuration SetupStart(qelvor::DosFiles& files, int& failure) {
  qelvor::ScriptedConsole console;
  qelvor::FixedClock clock{qelvor::DateTime{2026, 12, 22, 14, 5, 9}};
  qelvor::PrinterPort printer("LPT1.PRN");
  qelvor::RecordingInterpreter commands;
  qelvor::Platform platform{console, clock, files, printer, commands};
  qelvor::SetupProgram program(platform);
  failure = 0;
  try {
    FUZZ_CHECK(qelvor::StartSetup(program) == qelvor::SetupPlace::SetupMenu);
  } catch (const qelvor::Failure& f) {
    failure = f.errorNumber;
  }
  return program.state.config;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& dir = qelvor::fuzzing::Directory();
  dir.Put(qelvor::kConfigurationFile, std::string(reinterpret_cast<const char*>(data), size));
  qelvor::DosFiles files = dir.Files();

  int setupFailure = 0;
  const Configuration setup = SetupStart(files, setupFailure);
  FUZZ_CHECK(setupFailure == 0 || setupFailure == 62 || setupFailure == 6);

  Configuration main;
  int mainFailure = 0;
  try {
    FUZZ_CHECK(qelvor::ReadConfigurationFile(files, main));
  } catch (const qelvor::Failure& failure) {
    mainFailure = failure.errorNumber;
  }
  FUZZ_CHECK(mainFailure == setupFailure);
  if (mainFailure == 0) FUZZ_CHECK(Same(main, setup));

  // What the setup program saves, every program reads back the same. The
  // texts are written bare, so one that holds a comma or a quote or starts
  // with a blank (only a hand-edited file has them) cannot come back; such
  // files are left out.
  for (const std::string* text : {&setup.mouseFlag, &setup.dataDrive, &setup.dataDirectory,
                                  &setup.programDrive, &setup.programDirectory})
    if (!qelvor::fuzzing::Keepable(*text)) return 0;
  dir.Put(qelvor::kConfigurationFile, qelvor::ConfigurationLine(setup));
  Configuration again;
  FUZZ_CHECK(qelvor::ReadConfigurationFile(files, again));
  FUZZ_CHECK(Same(setup, again));
  return 0;
}
