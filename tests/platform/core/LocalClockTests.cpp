// Local time fields from the system clock, and chronological ordering of LocalTime.
#include <ctime>

#include <gtest/gtest.h>

#include "platform/core/SystemLocalClock.h"

namespace {

using Platform::LocalTime;

// Converting the fields back through mktime must land on the current second: this catches an
// off-by-one month or year, or UTC being reported as local time.
TEST(LocalClock, SystemClockFieldsAreTheLocalTimeNow) {
    const std::time_t before = std::time(nullptr);
    const LocalTime now = Platform::SystemLocalClock().Now();
    const std::time_t after = std::time(nullptr);

    std::tm fields{};
    fields.tm_year = now.year - 1900;
    fields.tm_mon = now.month - 1;
    fields.tm_mday = now.day;
    fields.tm_hour = now.hour;
    fields.tm_min = now.minute;
    fields.tm_sec = now.second;
    fields.tm_isdst = -1;
    const std::time_t reported = std::mktime(&fields);
    EXPECT_GE(reported, before);
    EXPECT_LE(reported, after);
    EXPECT_GE(now.millisecond, 0);
    EXPECT_LT(now.millisecond, 1000);
}

// Each later time wins on one field while every field after it is smaller than in base.
TEST(LocalClock, OrderingIsChronological) {
    const LocalTime base{2024, 6, 15, 12, 30, 30, 500};
    for (const LocalTime& later : {LocalTime{2025, 1, 1, 0, 0, 0, 0}, LocalTime{2024, 7, 1, 0, 0, 0, 0},
                                   LocalTime{2024, 6, 16, 0, 0, 0, 0}, LocalTime{2024, 6, 15, 13, 0, 0, 0},
                                   LocalTime{2024, 6, 15, 12, 31, 0, 0}, LocalTime{2024, 6, 15, 12, 30, 31, 0},
                                   LocalTime{2024, 6, 15, 12, 30, 30, 501}}) {
        EXPECT_LT(base, later) << later.year << "-" << later.month << "-" << later.day << " " << later.hour;
        EXPECT_GT(later, base);
    }
}

} // namespace
