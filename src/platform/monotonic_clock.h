#pragma once
// The clock every wait of the programs is measured on: CLOCK_MONOTONIC, read
// here rather than through std::chrono::steady_clock, whose now() lives in
// the C++ library and would bring a page range of it into every program at
// start for one system call.

#include <time.h>

#include <chrono>

namespace qelvor {

struct MonotonicClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<MonotonicClock>;
  static constexpr bool is_steady = true;

  static time_point now() noexcept {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return time_point(std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec));
  }
};

}  // namespace qelvor
