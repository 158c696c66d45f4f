#include "platform/descriptor_wait.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/monotonic_clock.h"

namespace qelvor {
namespace {

DescriptorWait& Current() {
  static DescriptorWait wait;
  return wait;
}

}  // namespace

void SetDescriptorWait(DescriptorWait wait) { Current() = std::move(wait); }

bool WaitForDescriptor(int fd, short events, std::chrono::milliseconds limit) {
  if (Current()) return Current()(fd, events, limit);
  using Clock = MonotonicClock;
  const Clock::time_point deadline = Clock::now() + limit;
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd p{fd, events, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(std::max<long long>(0, left.count())));
    if (ready > 0) return true;
    if (ready == 0) return false;
    if (errno != EINTR) return true;  // the caller's next call reports the fault
  }
}

}  // namespace qelvor
