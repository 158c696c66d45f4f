// A random walk through each program: thousands of seeded random keys,
// typed texts and clicks on the scripted console, the program started again
// whenever it ends, in a scratch directory with a copy of the fixtures. It
// holds when no step crashes or hangs and the files come out sound.
//
// QELVOR_WALK_SEED and QELVOR_WALK_STEPS choose another walk (the seed is
// printed on failure); QELVOR_WALK_HANG_SECONDS the watchdog's limit.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <mutex>
#include <thread>

#include "platform/processes/command_interpreter.h"
#include "platform/files/dos_files.h"
#include "platform/platform.h"
#include "platform/processes/printer.h"
#include "platform/scratch_dir.h"
#include "qelvor/sections.h"
#include "setup/setup_sections.h"
#include "walk/walk_console.h"
#include "walk/walk_files.h"
#include "weightbalance/sections.h"

namespace qelvor::walk {
namespace {

long Setting(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 0) : fallback;
}

/// Aborts the process when the walk has fed no step for `limit`: a program
/// that loops without waiting for input never gives control back.
class Watchdog {
 public:
  Watchdog(const WalkConsole& console, std::chrono::seconds limit, std::uint32_t seed)
      : thread_([this, &console, limit, seed] {
          std::unique_lock lock(mutex_);
          long last = -1;
          auto since = std::chrono::steady_clock::now();
          while (!done_) {
            wake_.wait_for(lock, std::chrono::milliseconds(200));
            const long fed = console.fed.load(std::memory_order_relaxed);
            const auto now = std::chrono::steady_clock::now();
            if (fed != last) {
              last = fed;
              since = now;
            } else if (now - since > limit) {
              std::fprintf(stderr, "random walk hangs after step %ld (QELVOR_WALK_SEED=%u)\n",
                           fed, seed);
              std::abort();
            }
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;
};

struct WalkResult {
  /// The walk is the one of the test command: its seed and length.
  bool fixed = false;
  long steps = 0;
  int starts = 0;
  /// The places the program's driver went to, by number.
  std::set<int> places;
};

using Program = std::function<void(Platform&, std::set<int>& places)>;

/// Runs `program` on the walk's console until the steps are used up,
/// starting it again each time it ends; then checks the files.
WalkResult Walk(const Program& program, const std::vector<Kind>& writable, long defaultSteps) {
  const auto seed = static_cast<std::uint32_t>(Setting("QELVOR_WALK_SEED", 20261222));
  const long steps = Setting("QELVOR_WALK_STEPS", defaultSteps);
  SCOPED_TRACE("QELVOR_WALK_SEED=" + std::to_string(seed) +
               " QELVOR_WALK_STEPS=" + std::to_string(steps));

  platform_testing::WorkingDirectoryGuard workingDirectory;
  platform_testing::ScratchDir dir;
  InstallFixtures(dir.Path());
  const auto before = Snapshot(dir.Path());

  WalkConsole console(seed, steps);
  FixedClock clock{DateTime{2026, 12, 22, 14, 5, 9}};
  DosFiles files(std::map<char, std::string>{{'C', dir.Path()}}, dir.Path());
  PrinterPort printer(dir.Path() + "/LPT1.PRN");
  // Commands are recorded, never run.
  RecordingInterpreter commands;
  Platform platform{console, clock, files, printer, commands};

  WalkResult result;
  result.fixed = std::getenv("QELVOR_WALK_SEED") == nullptr && std::getenv("QELVOR_WALK_STEPS") == nullptr;
  {
    Watchdog watchdog(console, std::chrono::seconds(Setting("QELVOR_WALK_HANG_SECONDS", 60)),
                      seed);
    long fedAtStart = -1;
    int idleStarts = 0;
    for (;;) {
      ++result.starts;
      try {
        program(platform, result.places);
      } catch (const ScriptExhausted&) {
        break;
      }
      // A program that ends at once, start after start, never comes to
      // the steps that are left.
      const long fed = console.fed.load();
      idleStarts = fed == fedAtStart ? idleStarts + 1 : 0;
      fedAtStart = fed;
      if (idleStarts > 100) {
        ADD_FAILURE() << "the program ends without reading a key, step " << fed;
        break;
      }
    }
  }
  result.steps = console.fed.load();
  EXPECT_EQ(console.StepsLeft(), 0);
  EXPECT_TRUE(console.ScriptDone());

  const auto after = Snapshot(dir.Path());
  std::string changed;
  int count = 0;
  const auto tell = [&](const std::string& name) {
    if (++count <= 12) changed += " " + name;
  };
  for (const auto& [name, bytes] : after)
    if (!before.contains(name) || before.at(name) != bytes) tell(name);
  for (const auto& [name, bytes] : before)
    if (!after.contains(name)) tell("-" + name);
  // What the walk did goes with any fault the files show, and into the
  // test's record, not onto a green run's output.
  const std::string summary = "walk of " + std::to_string(console.fed.load()) + " steps, " +
                              std::to_string(result.starts) + " starts; " + std::to_string(count) +
                              " files written or gone:" + changed + (count > 12 ? " ..." : "");
  ::testing::Test::RecordProperty("walk", summary);
  SCOPED_TRACE(summary);
  CheckFiles(dir.Path(), before, after, writable);
  return result;
}

// Every place of `Place` from its first up to `last` that the walk never
// went to. The fixed walk goes to every place a menu or a screen's key
// leads to, so that one nothing leads to any more shows; `deep` are the
// places only a certain answer deep inside a screen reaches, told but not
// required, as is everything for another walk.
template <class Place>
void ExpectAllVisited(const WalkResult& walk, Place last, const std::set<Place>& deep = {}) {
  std::string missing;
  std::string missingDeep;
  for (int p = 0; p <= static_cast<int>(last); ++p) {
    if (walk.places.contains(p)) continue;
    (deep.contains(static_cast<Place>(p)) ? missingDeep : missing) += " " + std::to_string(p);
  }
  if (walk.fixed) EXPECT_EQ(missing, "") << "places never reached";
  else missingDeep += missing;
  if (!missingDeep.empty()) ::testing::Test::RecordProperty("places never reached", missingDeep);
}

TEST(RandomWalk, MainProgram) {
  // RunMainProgram, with the driver telling where it goes.
  const Program qelvor = [](Platform& platform, std::set<int>& places) {
    MainProgram program(platform);
    RunSections(program, Next::Start, [&places](Next next) {
      places.insert(static_cast<int>(next));
      return next == Next::Stop;
    });
  };
  const WalkResult walk = Walk(
      qelvor, {Kind::StateFile, Kind::ListingCopy, Kind::Plan, Kind::Log, Kind::Printer}, 30000);
  EXPECT_GT(walk.starts, 1) << "the walk never left the program";
  // The entry list on resuming a route, and the prompt after a listing of
  // a state's file that went to its end.
  ExpectAllVisited(walk, Next::Stop, {Next::ResumeWaypointEntry, Next::LogEntryPrompt});
}

TEST(RandomWalk, WeightAndBalance) {
  const Program mostra = [](Platform& platform, std::set<int>& places) {
    WeightBalanceProgram program(platform);
    RunWeightBalanceSections(program, WbPlace::Start, [&places](WbPlace next) {
      places.insert(static_cast<int>(next));
      return next == WbPlace::Stop;
    });
  };
  const WalkResult walk = Walk(mostra, {Kind::Aircraft, Kind::Printer}, 10000);
  EXPECT_GT(walk.starts, 1) << "the walk never left the program";
  ExpectAllVisited(walk, WbPlace::Stop);
}

TEST(RandomWalk, Setup) {
  const WalkResult walk =
      Walk([](Platform& platform, std::set<int>&) { RunSetup(platform); }, {Kind::Configuration}, 4000);
  EXPECT_GT(walk.starts, 1) << "the walk never left the program";
}

}  // namespace
}  // namespace qelvor::walk
