// Local time fields from the system clock, and chronological ordering of LocalTime.
#include <chrono>
#include <ctime>

#include <gtest/gtest.h>

#include "platform/core/SystemLocalClock.h"

namespace {

using Platform::LocalTime;

// The fields must be the C library's local calendar fields of the same instant: this catches an off-by-one
// month or year, or UTC being reported as local time. The instant is bracketed with the clock Now() reads
// (std::time reads a coarser one that can still show the last second), and a bracket that straddles a
// second is taken again, so the expected second is known exactly.
TEST(LocalClock, SystemClockFieldsAreTheLocalTimeNow) {
  using namespace std::chrono;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto before = system_clock::now();
    const LocalTime now = Platform::SystemLocalClock().Now();
    const auto after = system_clock::now();
    const auto second = floor<seconds>(before);
    if (floor<seconds>(after) != second) continue;

    const std::time_t time = system_clock::to_time_t(second);
    std::tm expected{};
    ASSERT_NE(localtime_r(&time, &expected), nullptr);
    EXPECT_EQ(now.year, expected.tm_year + 1900);
    EXPECT_EQ(now.month, expected.tm_mon + 1);
    EXPECT_EQ(now.day, expected.tm_mday);
    EXPECT_EQ(now.hour, expected.tm_hour);
    EXPECT_EQ(now.minute, expected.tm_min);
    EXPECT_EQ(now.second, expected.tm_sec);
    EXPECT_GE(now.millisecond, duration_cast<milliseconds>(before - second).count());
    EXPECT_LE(now.millisecond, duration_cast<milliseconds>(after - second).count());
    return;
  }
  FAIL() << "every reading straddled a second";
}

// Each later time wins on one field while every field after it is smaller than in base.
TEST(LocalClock, OrderingIsChronological) {
  const LocalTime base{2024, 6, 15, 12, 30, 30, 500};
  for (const LocalTime& later :
       {LocalTime{2025, 1, 1, 0, 0, 0, 0}, LocalTime{2024, 7, 1, 0, 0, 0, 0}, LocalTime{2024, 6, 16, 0, 0, 0, 0},
        LocalTime{2024, 6, 15, 13, 0, 0, 0}, LocalTime{2024, 6, 15, 12, 31, 0, 0},
        LocalTime{2024, 6, 15, 12, 30, 31, 0}, LocalTime{2024, 6, 15, 12, 30, 30, 501}}) {
    EXPECT_LT(base, later) << later.year << "-" << later.month << "-" << later.day << " " << later.hour;
    EXPECT_GT(later, base);
  }
}

}  // namespace
