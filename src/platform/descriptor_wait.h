#pragma once
// How the platform blocks on a descriptor outside the console's own waits (a
// printer command that is slow to read or to end). The terminal console puts
// in a wait that keeps the screen up to date and answers the signals that
// end the program; without one it is a plain poll(2).

#include <chrono>
#include <functional>

namespace qelvor {

/// Blocks until `fd` is ready for `events` (poll(2) flags): true, or false
/// once `limit` has passed without that. May throw to end the program.
using DescriptorWait = std::function<bool(int fd, short events, std::chrono::milliseconds limit)>;

/// Puts `wait` in place; an empty function brings back the plain poll.
void SetDescriptorWait(DescriptorWait wait);
bool WaitForDescriptor(int fd, short events, std::chrono::milliseconds limit);

}  // namespace qelvor
