// Reads the system clock and breaks it into local calendar fields.
#include "platform/core/SystemLocalClock.h"

#include <chrono>
#include <ctime>

namespace Platform {

LocalTime SystemLocalClock::Now() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto wholeSeconds = floor<seconds>(now);
  const std::time_t time = system_clock::to_time_t(wholeSeconds);
  std::tm fields{};
  // localtime_r, not localtime: the latter returns a shared static buffer.
  localtime_r(&time, &fields);
  return LocalTime{fields.tm_year + 1900,
                   fields.tm_mon + 1,
                   fields.tm_mday,
                   fields.tm_hour,
                   fields.tm_min,
                   fields.tm_sec,
                   static_cast<int>(duration_cast<milliseconds>(now - wholeSeconds).count())};
}

}  // namespace Platform
