// Reads bounded by a limit that costs only what the file holds.
#include "platform/files/bounded_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/scratch_dir.h"

namespace qelvor {
namespace {

using platform_testing::ScratchDir;

TEST(BoundedFile, ASmallFileUnderALargeBoundTakesItsOwnSize) {
  ScratchDir dir;
  const std::string path = dir.Path() + "/AIRSPACE.TXT";
  struct Case { std::size_t bytes, bound; bool tooLarge; };
  for (const Case c : {Case{1000, 64u << 20, false}, Case{0, 64u << 20, false},
                       Case{200000, 64u << 20, false}, Case{1001, 1000, true},
                       Case{1000, 1000, false}}) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(c.bytes, 'x');
    const BoundedRead read = ReadRegularHostFile(path, c.bound);
    EXPECT_EQ(read.error, 0);
    EXPECT_EQ(read.tooLarge, c.tooLarge) << c.bytes;
    EXPECT_EQ(read.bytes.size(), std::min(c.bytes, c.bound)) << c.bytes;
    // The whole bound allocated for a small file is what made a 1.4 MB
    // airspace file cost 64 MiB.
    EXPECT_LE(read.bytes.capacity(), std::min(c.bytes, c.bound) + 65536) << c.bytes;
  }
}

}  // namespace
}  // namespace qelvor
