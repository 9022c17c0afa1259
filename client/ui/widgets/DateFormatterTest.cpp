/*
 * Pins the wording at and just past the thresholds with a fixed now passed in, so those cases
 * depend on no clock. The last test takes the one-argument overload and moves a headless engine's
 * clock instead.
 */
#include "client/ui/widgets/DateFormatter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/engine/HeadlessStepper.h"

namespace {

constexpr int64_t Second = 1000, Minute = 60 * Second, Hour = 60 * Minute, Day = 24 * Hour;
// 2024-03-10 12:00 on the local clock.
constexpr int64_t Now = 1710072000000;

TEST(DateFormatter, TheFirstRuleWhoseSpanIsExceededGivesTheText) {
    struct Case {
        int64_t ago;
        const char* text;
    };
    for (const Case& c : {
             Case{0, "刚刚"},
             Case{60 * Second, "刚刚"},  // not more than a minute
             Case{61 * Second, "1分钟前"},
             Case{Hour, "60分钟前"},
             Case{Hour + 1, "1小时前"},
             Case{24 * Hour, "24小时前"},  // a whole day is not more than one day
             Case{25 * Hour, "1天前"},
             Case{7 * Day, "7天前"},
             Case{7 * Day + 1, "1周前"},
             Case{14 * Day + 1, "2周前"},
             Case{30 * Day + 1, "1个月前"},
             Case{60 * Day, "1个月前"},
             Case{61 * Day, "2024-01-09"},
         })
        EXPECT_EQ(DateFormatter::ToFormatString(Now - c.ago, Now), c.text) << c.ago;
}

TEST(DateFormatter, AFutureMomentReadsLikeAPastOneAtTheSameDistance) {
    EXPECT_EQ(DateFormatter::ToFormatString(Now + 25 * Hour, Now), "1天前");
    // Past 60 days the stamp's own date is printed, so here the direction does show.
    EXPECT_EQ(DateFormatter::ToFormatString(Now + 61 * Day, Now), "2024-05-10");
    // Far-off stamps neither overflow nor throw.
    EXPECT_EQ(DateFormatter::ToFormatString(0, Now), "1970-01-01");
    // The distance from Now to the smallest stamp does not fit in int64; the unsigned span holds
    // it, and the date is then clamped.
    EXPECT_EQ(DateFormatter::ToFormatString(std::numeric_limits<int64_t>::min(), Now), "0001-01-01");
    EXPECT_EQ(DateFormatter::ToFormatString(std::numeric_limits<int64_t>::max(), Now), "9999-12-31");
}

TEST(DateFormatter, NowIsTheRunningEnginesWallClock) {
    Platform::HeadlessStepper stepper;
    // The clock is moved by an amount, so the difference to Now is what sets it to Now.
    stepper.AdvanceWallMs(Now - stepper.GetEngine().WallMs());
    EXPECT_EQ(DateFormatter::ToFormatString(Now - 3 * Hour - 5), "3小时前");
    stepper.AdvanceWallMs(Day);
    // The span is now 27 hours and 5 ms, which is more than a day, and the division gives 1.
    EXPECT_EQ(DateFormatter::ToFormatString(Now - 3 * Hour - 5), "1天前");
}

}  // namespace
