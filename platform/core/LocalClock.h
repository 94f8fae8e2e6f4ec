// Wall-clock local time, behind an interface so day-based features can be tested at any date.
#pragma once

#include <compare>

namespace Platform {

struct LocalTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  // Members run from most to least significant, so the defaulted ordering is chronological.
  auto operator<=>(const LocalTime&) const = default;
};

class ILocalClock {
 public:
  virtual ~ILocalClock() = default;
  virtual LocalTime Now() const = 0;
};

}  // namespace Platform
