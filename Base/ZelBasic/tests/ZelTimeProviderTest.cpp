#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/ManualClocks.h"
#include "ZelBasic/ZelDateTimeProvider.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelSystemTime.h"
#include "ZelBasic/ZelTimeProvider.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Year, month, day, hour, minute, second, milliseconds and day of the week.
std::vector<int> fieldsOf(const ZelSystemTime& t)
{
    return {t.year, t.month, t.day, t.hour, t.minute, t.second, t.milliseconds, t.dayOfWeek};
}

TEST(ZelSystemTimeTest, CalendarFieldsAreTakenAsGiven)
{
    EXPECT_EQ((std::vector<int>{2026, 12, 31, 23, 58, 57, 999, 0}),
              fieldsOf(ZelSystemTime(2026, 12, 31, 23, 58, 57, 999)));
    EXPECT_EQ((std::vector<int>{2026, 1, 2, 0, 0, 0, 0, 0}), fieldsOf(ZelSystemTime(2026, 1, 2)));
}

TEST(ZelSystemTimeTest, EmptyTimeConvertsToZero)
{
    ZelSystemTime t = ZelSystemTime(2026, 5, 6, 7, 8, 9);
    t.setTime(0);
    EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(0, t.toTime());
    EXPECT_EQ(5, t.month);
    EXPECT_TRUE(ZelSystemTime().isEmpty());
}

TEST(ZelSystemTimeTest, LocalTimeRoundTripFillsTheDayOfWeek)
{
    ZelSystemTime t = ZelSystemTime(2026, 12, 16, 10, 20, 30);
    t.milliseconds = 777;
    const std::int64_t seconds = t.toTime();
    ZelSystemTime back;
    back.setTime(seconds);
    EXPECT_EQ((std::vector<int>{2026, 12, 16, 10, 20, 30, 0, 3}), fieldsOf(back));

    ZelSystemTime nextDay = ZelSystemTime(2026, 12, 17, 10, 20, 30);
    EXPECT_EQ(seconds + 86400, nextDay.toTime());
}

TEST(ZelSystemTimeTest, TryToTimeGivesTheSecondsOfToTimeWithoutACheck)
{
    FailedChecks asserts;
    std::int64_t seconds = -5;
    EXPECT_TRUE(ZelSystemTime().tryToTime(seconds));
    EXPECT_EQ(0, seconds);
    const ZelSystemTime t(2026, 12, 16, 10, 20, 30);
    EXPECT_TRUE(t.tryToTime(seconds));
    EXPECT_EQ(t.toTime(), seconds);
    EXPECT_TRUE(asserts.reports().empty());
}

TEST(ZelSystemTimeTest, UnconvertibleTimeIsReportedAndLeavesTheFields)
{
    FailedChecks asserts;
    ZelSystemTime t = ZelSystemTime(2026, 1, 2, 3, 4, 5);
    t.setTime(std::numeric_limits<std::int64_t>::max());
    ASSERT_EQ(1u, asserts.reports().size());
    EXPECT_EQ("ZelPlatformSpecific.cpp", asserts.reports()[0].file);
    EXPECT_EQ(262, asserts.reports()[0].line);
    EXPECT_EQ(2026, t.year);
    EXPECT_EQ(5, t.second);
}

TEST(ZelTimeProviderTest, SplitAndFormat)
{
    int h = -1;
    int m = -1;
    int s = -1;
    ZelTimeProvider::splitTime(235958, h, m, s);
    EXPECT_EQ(23, h);
    EXPECT_EQ(59, m);
    EXPECT_EQ(58, s);

    struct Case {
        std::int32_t hhmmss;
        const char* text;
    };
    for (const Case& c : {Case{-1, "99:99:99"}, Case{93005, "09:30:05"}, Case{0, "00:00:00"},
                          Case{235959, "23:59:59"}}) {
        ZelString out;
        EXPECT_STREQ(c.text, ZelTimeProvider::formatTime(c.hhmmss, out).c_str());
    }
    ZelString out;
    EXPECT_STREQ("99:99:99", ZelTimeProvider::formatTime(1, -2, 3, out).c_str());
    EXPECT_STREQ("01:02:03", ZelTimeProvider::formatTime(1, 2, 3, out).c_str());
}

TEST(ZelTimeProviderTest, ReadsTheGivenClock)
{
    ManualLocalClock clock;
    clock.time = ZelSystemTime(2026, 3, 4, 7, 8, 9);
    ZelTimeProvider provider(&clock);
    EXPECT_EQ(70809, provider.currentTime());
    int h = 0;
    int m = 0;
    int s = 0;
    provider.getTime(h, m, s);
    EXPECT_EQ(7, h);
    EXPECT_EQ(8, m);
    EXPECT_EQ(9, s);
    ZelString out;
    EXPECT_STREQ("07:08:09", provider.getTimeString(out).c_str());
}

TEST(ZelDateTimeProviderTest, TextsAndSystemTime)
{
    ManualLocalClock clock;
    clock.time = ZelSystemTime(2026, 3, 4, 17, 8, 9);
    clock.time.dayOfWeek = 3;
    clock.time.milliseconds = 250;
    const ZelDateTimeProvider provider(&clock);

    ZelString out;
    EXPECT_STREQ("2026-03-04 17:08:09", provider.getDateTimeString(out).c_str());
    EXPECT_STREQ("2026-03-04_170809", provider.getFileDateTimeString(out).c_str());

    int y = 0;
    int mo = 0;
    int d = 0;
    int h = 0;
    int mi = 0;
    int s = 0;
    provider.getDateTime(y, mo, d, h, mi, s);
    EXPECT_EQ(2026, y);
    EXPECT_EQ(4, d);
    EXPECT_EQ(9, s);

    ZelSystemTime t;
    provider.getSystemTime(t);
    EXPECT_EQ(2026, t.year);
    EXPECT_EQ(17, t.hour);
    EXPECT_EQ(0, t.dayOfWeek);
    EXPECT_EQ(0, t.milliseconds);
}

} // namespace
