#pragma once
// How the platform blocks on a descriptor outside the console's own waits (a
// printer command that is slow to read or to end). The terminal console puts
// in a wait that keeps answering the signals that end the program; without
// one it is a plain poll(2).

#include <functional>

namespace qelvor {

/// Blocks until `fd` is ready for `events` (poll(2) flags). May throw to end
/// the program.
using DescriptorWait = std::function<void(int fd, short events)>;

/// Puts `wait` in place; an empty function brings back the plain poll.
void SetDescriptorWait(DescriptorWait wait);
void WaitForDescriptor(int fd, short events);

}  // namespace qelvor
