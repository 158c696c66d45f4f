// QELVOR.PRO as both readers take it. The main program's reader either
// fills all 13 settings or fails with a listed error; the setup program's
// reader never fails and starts from what it can read. Whatever the main
// reader accepts is written back by the writer as a line the reader reads
// to the same settings.

#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/failure.h"
#include "shell/configuration.h"

using qelvor::Configuration;

namespace {

bool Same(const Configuration& a, const Configuration& b) {
  return qelvor::ConfigurationLine(a) == qelvor::ConfigurationLine(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& dir = qelvor::fuzzing::Directory();
  dir.Put("QELVOR.PRO", std::string(reinterpret_cast<const char*>(data), size));
  qelvor::DosFiles files = dir.Files();

  const Configuration setup = qelvor::ReadSetupConfiguration(files);
  Configuration main;
  bool read = false;
  try {
    read = qelvor::ReadConfigurationFile(files, main);
  } catch (const qelvor::Failure& failure) {
    FUZZ_CHECK(failure.errorNumber == 62 || failure.errorNumber == 6);
    return 0;
  }
  FUZZ_CHECK(read);
  FUZZ_CHECK(Same(main, setup));
  // Written and read again: the same settings.
  dir.Put("QELVOR.PRO", qelvor::ConfigurationLine(main));
  Configuration again;
  FUZZ_CHECK(qelvor::ReadConfigurationFile(files, again));
  FUZZ_CHECK(Same(main, again));
  return 0;
}
