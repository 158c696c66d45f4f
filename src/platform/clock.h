#pragma once
// The clock: the host's local time for the screens and reports, UTC for a
// flight plan's times and the data's cycles, and a fixed one for tests.

namespace qelvor {

struct DateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
};

/// The host's local time, as the screens and reports show it.
class SystemClock : public Clock {
 public:
  DateTime Now() const override;
};

/// The host's clock in UTC, as a flight plan's times are given.
class UtcClock : public Clock {
 public:
  DateTime Now() const override;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(DateTime t) : t_(t) {}
  DateTime Now() const override { return t_; }

 private:
  DateTime t_;
};

}  // namespace qelvor
