#include <gtest/gtest.h>

#include "base/Format.h"
#include "support/base/ManualClock.h"

namespace Base {
namespace {

TEST(DateTime, WritesAndReadsCustomFormats) {
    const DateTime leapDay = DateTime({2024, 2, 29, 23, 5, 9}) + TimeSpan::FromTicks(1'234'567);
    EXPECT_EQ((leapDay - DateTime::UnixEpoch()).Ticks(), 17'092'479'091'234'567);
    EXPECT_EQ(leapDay.ToString("yyMMdd HH.mm.ss.fff"), "240229 23.05.09.123");
    EXPECT_EQ(DateTime::Parse(leapDay.ToString("yyyyMMddHHmmssfffffff"), "yyyyMMddHHmmssfffffff"), leapDay);
    EXPECT_EQ(DateTime::Min().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::Max().ToString(), "12/31/9999 23:59:59");

    for (const char* bad : {"", "02/29/2023 00:00:00", "01/01/2023 24:00:00", "01-01-2023 00:00:00",
                            "+1/01/2023 00:00:00", "01/01/0000 00:00:00", "01/01/2023 00:00:00 "}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(DateTime, LocalTimeFollowsTheClocksOffset) {
    Testing::ManualClock clock(DateTime({2024, 1, 1, 1, 0, 0}), TimeSpan::FromMinutes(-210));
    EXPECT_EQ(Format("{0:yyyy-MM-dd HH:mm:sszzz}", Clock::Now()), "2023-12-31 21:30:00-03:30");
    EXPECT_EQ(Clock::Now().ToUniversalTime(), Clock::UtcNow());
}

TEST(TimeSpan, SaturatesAndKeepsEveryTick) {
    EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan::Max());
    EXPECT_EQ(TimeSpan::Min() - TimeSpan::FromDays(1), TimeSpan::Min());
    EXPECT_EQ(DateTime::UnixEpoch() + TimeSpan::Max(), DateTime::Max());
    EXPECT_EQ(DateTime::UnixEpoch() - TimeSpan::Max(), DateTime::Min());
    EXPECT_EQ(TimeSpan::FromMilliseconds(253'402'300'799'999).Ticks(), 2'534'023'007'999'990'000);
    EXPECT_EQ(TimeSpan::FromSeconds(-90'061.5).ToString(), "-1.01:01:01.5000000");
}

}  // namespace
}  // namespace Base
