/*
 * Checks the clock and calendar helpers in a zone eight hours ahead of UTC unless a test switches
 * it, so that wall-clock results do not depend on the machine's own setting. The fixture sets TZ
 * before each test and puts the earlier state back after it. Calendar cases pass an explicit time
 * built by At, while the live clock is held between two readings.
 */
#include "model/core/DateTimeHelper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "model/core/Errors.h"

namespace Zentro::Glimmark::Model {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr int64_t kHourMs = 3'600'000;

LocalDateTime At(year_month_day date, hours hour, minutes minute = 0min) { return local_days{date} + hour + minute; }

// Runs each test in a zone eight hours east of UTC and restores the process's zone afterwards.
class DateTimeHelperTest : public testing::Test {
protected:
    void SetUp() override {
        // The text is copied because setenv may invalidate the pointer getenv gave; saved_ stays
        // empty when TZ was not set.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        UseZone("Asia/Shanghai");
    }
    void TearDown() override {
        // An unset TZ and an empty one are different states, so the variable is removed when there
        // was none.
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        // The C library takes the new zone over here; localtime_r alone is not bound to reread TZ.
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(DateTimeHelperTest, LocalClockCountsWallTimeAcrossDayBoundary) {
    // 20:00 UTC on 1 January is already 04:00 on 2 January in Shanghai.
    sys_time<milliseconds> instant = sys_days{2024y / January / 1} + 20h + 123ms;
    LocalDateTime local = DateTimeHelper::ToLocal(instant);
    EXPECT_EQ(local, At(2024y / January / 2, 4h) + 123ms);
    // The stamp counts wall time, so it runs eight hours ahead of the UTC count.
    EXPECT_EQ(DateTimeHelper::Parse(local), instant.time_since_epoch().count() + 8 * kHourMs);

    // The same instant now shows no offset, so the shift above comes from the zone.
    UseZone("UTC");
    EXPECT_EQ(DateTimeHelper::Parse(DateTimeHelper::ToLocal(instant)), instant.time_since_epoch().count());
}

TEST_F(DateTimeHelperTest, ParseNowThenParseGivesLocalWallClock) {
    int64_t utcBefore = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    int64_t stamp = DateTimeHelper::ParseNow();
    int64_t utcAfter = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // The clock moves on between calls, so the stamp is checked against a range and not against
    // one value.
    EXPECT_GE(stamp, utcBefore + 8 * kHourMs);
    EXPECT_LE(stamp, utcAfter + 8 * kHourMs);

    LocalDateTime parsed = DateTimeHelper::Parse(stamp);
    EXPECT_EQ(DateTimeHelper::Parse(parsed), stamp);
    // Taking off the eight hours gives back UTC seconds, which localtime_r needs to apply the zone
    // itself.
    std::time_t seconds = static_cast<std::time_t>((stamp - 8 * kHourMs) / 1000);
    std::tm wall{};
    ASSERT_TRUE(localtime_r(&seconds, &wall));
    year_month_day date{floor<days>(parsed)};
    EXPECT_EQ(static_cast<int>(date.year()), wall.tm_year + 1900);
    EXPECT_EQ(static_cast<unsigned>(date.day()), static_cast<unsigned>(wall.tm_mday));
    EXPECT_EQ(duration_cast<hours>(parsed - floor<days>(parsed)).count(), wall.tm_hour);

    int32_t secondsNow = DateTimeHelper::ParseNowSec();
    EXPECT_GE(secondsNow, stamp / 1000);
    EXPECT_LE(secondsNow, stamp / 1000 + 5);
}

TEST_F(DateTimeHelperTest, StampsAndTexts) {
    struct Case {
        int64_t stamp;
        const char* text;
    };
    // The third stamp is 05:00 plus 6 minutes and 7.890 seconds; the text drops the 890 ms.
    for (const Case& c : {Case{0, "1970.01.01 00:00:00"}, Case{-1, "1969.12.31 23:59:59"},
                          Case{1467349200000 + 6 * 60'000 + 7'890, "2016.07.01 05:06:07"},
                          Case{253402300799999, "9999.12.31 23:59:59"}, Case{-62135596800000, "0001.01.01 00:00:00"}}) {
        EXPECT_EQ(DateTimeHelper::getTimeString(c.stamp), c.text) << c.stamp;
    }
    EXPECT_EQ(DateTimeHelper::Parse(int64_t{1467349200000}), At(2016y / July / 1, 5h));
    EXPECT_EQ(DateTimeHelper::Parse(local_time<microseconds>{-1500us}), -1);  // toward zero
    // One millisecond past the last accepted stamp, whose text is checked above.
    EXPECT_THROW(DateTimeHelper::Parse(int64_t{253402300800000}), ArgumentError);
    EXPECT_THROW(DateTimeHelper::getTimeString(INT64_MIN), ArgumentError);
}

// The reset minute belongs to the new day: with hour 5, Monday 04:59 still gives 7 and 05:00 gives
// 1.
TEST_F(DateTimeHelperTest, WeekDayCountsFromResetHour) {
    struct Case {
        LocalDateTime now;
        int32_t resetHour;
        int32_t weekDay;
    };
    // 1 January 2024 is a Monday.
    for (const Case& c : {Case{At(2024y / January / 1, 3h), 5, 7}, Case{At(2024y / January / 1, 6h), 5, 1},
                          Case{At(2024y / January / 1, 5h), 5, 1}, Case{At(2024y / January / 1, 4h, 59min), 5, 7},
                          Case{At(2024y / January / 6, 12h), 0, 6}, Case{At(2024y / January / 7, 23h), 0, 7}}) {
        EXPECT_EQ(DateTimeHelper::GetWeekDay(c.resetHour, c.now), c.weekDay) << c.now.time_since_epoch().count();
    }
}

TEST_F(DateTimeHelperTest, MonthDays) {
    EXPECT_EQ(DateTimeHelper::GetMonthDays(At(2024y / February / 29, 23h)), 29);
    EXPECT_EQ(DateTimeHelper::GetMonthDays(At(2023y / February / 1, 0h)), 28);
    EXPECT_EQ(DateTimeHelper::GetMonthDays(At(2023y / April / 30, 12h)), 30);
    EXPECT_EQ(DateTimeHelper::GetMonthDays(At(2023y / December / 31, 12h)), 31);
}

TEST_F(DateTimeHelperTest, OpenDateAndDays) {
    EXPECT_EQ(DateTimeHelper::ParseOpenDate(5), 1467349200000);
    EXPECT_EQ(DateTimeHelper::ParseOpenDate(0), 1467331200000);
    // 2024 is a leap year, so two days from 28 February pass the 29th and end on 1 March with the
    // time kept to the millisecond.
    LocalDateTime now = At(2024y / February / 28, 22h, 30min) + 15ms;
    EXPECT_EQ(DateTimeHelper::ParseDay(2, now), DateTimeHelper::Parse(At(2024y / March / 1, 22h, 30min) + 15ms));
    EXPECT_EQ(DateTimeHelper::ParseDay(-1, now), DateTimeHelper::Parse(now) - 24 * kHourMs);
}

// From 03:00 two resets ahead is tomorrow's, since today's 05:00 reset counts as the first; at
// 05:00 itself today's is already past.
TEST_F(DateTimeHelperTest, ParseDateCountsResetsAhead) {
    struct Case {
        hours nowHour;
        int32_t days;
        year_month_day expected;
    };
    for (const Case& c :
         {Case{3h, 1, 2024y / January / 31}, Case{6h, 1, 2024y / February / 1}, Case{5h, 1, 2024y / February / 1},
          Case{3h, 2, 2024y / February / 1}, Case{3h, 0, 2024y / January / 31}, Case{6h, 0, 2024y / January / 31},
          Case{3h, -1, 2024y / January / 30}}) {
        EXPECT_EQ(DateTimeHelper::ParseDate(5, c.days, At(2024y / January / 31, c.nowHour)),
                  DateTimeHelper::Parse(At(c.expected, 5h)))
            << c.nowHour.count() << "h, " << c.days << " days";
    }
}

// Only the first row has all three: today is a 1st, `next` falls on a 1st and 05:00 is still
// ahead. Each of the others breaks one of these, and the last also carries over the year's end.
TEST_F(DateTimeHelperTest, MonthlyResetOnTheFirst) {
    int64_t nextOnFirst = DateTimeHelper::Parse(At(2024y / March / 1, 5h));
    int64_t nextOnSecond = DateTimeHelper::Parse(At(2024y / March / 2, 5h));
    struct Case {
        LocalDateTime now;
        int64_t next;
        year_month_day expected;
    };
    for (const Case& c : {Case{At(2024y / March / 1, 3h), nextOnFirst, 2024y / March / 1},
                          Case{At(2024y / March / 1, 6h), nextOnFirst, 2024y / April / 1},
                          Case{At(2024y / March / 1, 3h), nextOnSecond, 2024y / April / 1},
                          Case{At(2024y / March / 15, 3h), nextOnFirst, 2024y / April / 1},
                          Case{At(2023y / December / 31, 3h), nextOnFirst, 2024y / January / 1}}) {
        EXPECT_EQ(DateTimeHelper::ParseLtMonthDay(5, c.next, c.now), DateTimeHelper::Parse(At(c.expected, 5h)));
    }
}

TEST_F(DateTimeHelperTest, HourOutsideDayIsError) {
    LocalDateTime now = At(2024y / January / 1, 0h);
    EXPECT_THROW(DateTimeHelper::ParseOpenDate(24), ArgumentError);
    EXPECT_THROW(DateTimeHelper::ParseDate(-1, 1, now), ArgumentError);
    // A `next` of 0 is a valid stamp, so the hour alone causes the error.
    EXPECT_THROW(DateTimeHelper::ParseLtMonthDay(25, 0, now), ArgumentError);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
