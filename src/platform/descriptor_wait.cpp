#include "platform/descriptor_wait.h"

#include <poll.h>

#include <cerrno>
#include <utility>

namespace qelvor {
namespace {

DescriptorWait& Current() {
  static DescriptorWait wait;
  return wait;
}

}  // namespace

void SetDescriptorWait(DescriptorWait wait) { Current() = std::move(wait); }

void WaitForDescriptor(int fd, short events) {
  if (Current()) {
    Current()(fd, events);
    return;
  }
  pollfd p{fd, events, 0};
  while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
  }
}

}  // namespace qelvor
