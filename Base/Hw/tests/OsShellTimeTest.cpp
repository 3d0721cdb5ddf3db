/*
 * Checks the shell's tick, clock and time stamp functions, and the origin arithmetic of
 * zel::os::TimeStampBase beneath such stamps. The OSH_ clock tests run against real time, so they
 * assert bounds instead of exact values. The fixture tests feed the base a counter and a calendar
 * held in two globals, which makes their results exact. Setting the shell's time outlives the
 * call, so the test that does it puts the clock's time back before it checks anything.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ctime>

#include "Hw/LocalTimeRecord.h"
#include "Hw/OsTimeStampBase.h"
#include "Hw/os_shell_time.h"
#include "ShellTestSupport.h"
#include "TimeFields.h"
#include "ZelBasic/TimeStamp.h"

namespace {

// The difference is taken modulo 2^32 and read as signed: 5 - 0xFFFFFFF0 is 21, so a tick taken
// shortly after the wrap still counts as later than one before it.
TEST(OsShellTime, TicksCompareBySignedDifferenceAcrossTheWrap)
{
    const struct {
        std::uint32_t a;
        std::uint32_t b;
        std::int32_t diff;
    } cases[] = {
        {5u, 0xFFFFFFF0u, 21},
        {0xFFFFFFF0u, 5u, -21},
        {100u, 40u, 60},
        {0u, 0u, 0},
        {0x7FFFFFFFu, 0u, 0x7FFFFFFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OSH_tickDiff(c.a, c.b), c.diff) << c.a << " " << c.b;
        // Before must agree with the sign of the difference, so equal ticks (0 and 0) are not
        // before each other.
        EXPECT_EQ(OSH_tickBefore(c.a, c.b), c.diff < 0) << c.a << " " << c.b;
    }
}

TEST(OsShellTime, ClocksMoveForward)
{
    const std::uint32_t tick = OSH_getTickCount();
    const double counter = OSH_getPerformanceCounter();
    OSH_sleep(2);
    EXPECT_FALSE(OSH_tickBefore(OSH_getTickCount(), tick));
    EXPECT_GT(OSH_getPerformanceCounter(), counter);
    // The sleep of 2 must show as at least 2000 microseconds. There is no upper bound, since the
    // scheduler may wake the thread late.
    EXPECT_GE(OSH_getElapsedMicroseconds(counter), 2000);
    // A start this far in the future gives a negative span that 32 bits cannot hold; the result
    // must stop at the lowest value and not wrap.
    EXPECT_EQ(OSH_getElapsedMicroseconds(OSH_getPerformanceCounter() + 1.0e18), INT32_MIN);

    OSH_LocalTime now{};
    OSH_getLocalTime(now);
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_LE(now.dayOfWeek, 6);
    EXPECT_LT(now.milliseconds, 1000);

    const double load = OSH_getCpuLoad();
    EXPECT_GE(load, 0.0);
    EXPECT_LE(load, 100.0);
}

TEST(OsShellTime, TimeStampsCountFromTheShellBase)
{
    zel::time::TimeStamp first;
    zel::time::TimeStamp second;
    OSH_getTimeStamp(first);
    OSH_getTimeStamp(second);
    EXPECT_EQ(first.getTicksPerSecond(), 1000000000u);
    // Ticks of two stamps can be compared only when both count from the same base, so this comes
    // before the tick comparison.
    EXPECT_EQ(first.getBase(), second.getBase());
    EXPECT_LE(first.getTicks(), second.getTicks());
}

// Seconds since 1970 that the shell's time stamps tell now.
std::int64_t stampSeconds()
{
    zel::time::TimeStamp stamp;
    OSH_getTimeStamp(stamp);
    // The integer division drops the fraction, so the result is in whole seconds.
    return stamp.getBase() + static_cast<std::int64_t>(stamp.getTicks() / stamp.getTicksPerSecond());
}

TEST(OsShellTime, SetLocalTimeMovesTheTimeStampsNotTheClock)
{
    OSH_LocalTime before{};
    OSH_getLocalTime(before);
    OSH_LocalTime target{};
    target.year = 2030;
    target.month = 1;
    target.day = 1;
    target.hour = 12;
    target.milliseconds = 500;
    std::tm fields{};
    // tm_year counts from 1900, so 130 is 2030; tm_mon stays 0 for January, and tm_isdst of -1
    // lets mktime work out daylight saving.
    fields.tm_year = 130;
    fields.tm_mday = 1;
    fields.tm_hour = 12;
    fields.tm_isdst = -1;
    const std::int64_t targetSeconds = static_cast<std::int64_t>(std::mktime(&fields));

    OSH_setLocalTime(target);
    const std::int64_t told = stampSeconds();
    // Read while the set time is in force: had the call moved the clock, this would tell 2030 and
    // the year check below would fail.
    OSH_LocalTime clock{};
    OSH_getLocalTime(clock);
    OSH_setLocalTime(clock);

    EXPECT_GE(told, targetSeconds);
    EXPECT_LT(told, targetSeconds + 60);
    EXPECT_LE(clock.year, before.year + 1);
    EXPECT_LT(stampSeconds(), targetSeconds - 3600);
}

// A manual counter (nanoseconds) and calendar for the base.
std::uint64_t g_timeCounter = 0;
std::int32_t g_calendar = 0;
std::uint64_t manualTimeCounter()
{
    return g_timeCounter;
}
std::int32_t manualCalendar()
{
    return g_calendar;
}

class OsTimeStampBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests advance both globals, so each starts from the same values. The base member is
        // built before this runs, which does no harm as it reads them only on its first now().
        g_timeCounter = 7000000000ull;
        g_calendar = 1700000000;
    }
    static constexpr std::uint64_t kSecond = 1000000000ull;
    zel::os::TimeStampBase base{manualTimeCounter, 1000000000u, manualCalendar};
};

TEST_F(OsTimeStampBase, OriginIsTakenOnTheFirstReading)
{
    const auto origin = base.now();
    EXPECT_EQ(origin.ticks, 0u);
    EXPECT_EQ(origin.baseSeconds, 1700000000);
    g_timeCounter += 3 * kSecond;
    // The calendar runs 100 s while the counter runs 3 s. The unchanged base seconds show that the
    // calendar is read for the origin only and that later readings follow the counter.
    g_calendar += 100;
    const auto later = base.now();
    EXPECT_EQ(later.ticks, 3 * kSecond);
    EXPECT_EQ(later.baseSeconds, 1700000000);
}

// setTime(1800000000, milliseconds) some time after the origin: the origin
// moves by the step from the reading's milliseconds to the given ones, and
// the next reading tells the new time. A step of more than half a second
// carries a second once one has passed (800 ms becomes -200 ms: the origin
// moves forward by 0.2 s, and the base is one second further back).
TEST_F(OsTimeStampBase, SettingTheTimeMovesTheOriginByTheMillisecondStep)
{
    // In each row base seconds plus ticks give the set time: 1800000000 - 4 + 4.9 s is
    // 1800000000.9 for 900 ms. There the reading stands at 100 ms, so the step of 800 ms becomes
    // -200 ms and 5.1 s turns into 4.9 s.
    const struct {
        const char* name;
        std::uint64_t sinceOrigin;
        std::int32_t milliseconds;
        std::uint64_t ticks;
        std::int32_t baseSeconds;
    } cases[] = {
        {"a large step carries a second", 5 * kSecond + kSecond / 10, 900, 4 * kSecond + 9 * kSecond / 10,
         1800000000 - 4},
        {"a small step moves the origin directly", 2 * kSecond + kSecond / 2, 200, 2 * kSecond + kSecond / 5,
         1800000000 - 2},
        {"no second is borrowed before one has passed", kSecond / 10, 700, 7 * kSecond / 10, 1800000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is not put back between rows, so each row needs a base of its own whose
        // origin is the counter's present value.
        zel::os::TimeStampBase fresh{manualTimeCounter, 1000000000u, manualCalendar};
        fresh.now();
        g_timeCounter += c.sinceOrigin;
        ASSERT_TRUE(fresh.setTime(1800000000, c.milliseconds));
        const auto reading = fresh.now();
        EXPECT_EQ(reading.ticks, c.ticks);
        EXPECT_EQ(reading.baseSeconds, c.baseSeconds);
    }
}

TEST_F(OsTimeStampBase, TimeBeforeTheOriginIsReportedAndIgnored)
{
    FailedChecks recorder;
    base.now();
    g_timeCounter += 10 * kSecond;
    // Ten seconds have passed since the origin, so a new time of 5 would put the origin at -5. The
    // call fails and the next reading must be as if it had not been made.
    EXPECT_FALSE(base.setTime(5, 0));
    EXPECT_TRUE(recorder.hasExactly("os_win32_common(Illegal time, new time = 5, baseline = 10.)", 156));
    const auto reading = base.now();
    EXPECT_EQ(reading.ticks, 10 * kSecond);
    EXPECT_EQ(reading.baseSeconds, 1700000000);
}

TEST(OsShellTime, LocalTimeAndTimeRecordCarryEachFieldToItsOwn)
{
    // Every field differs from the others, so a swapped pair shows.
    const OSH_LocalTime local{2031, 11, 4, 27, 13, 45, 59, 987};
    const ZelSystemTime record = OSH_toSystemTime(local);
    EXPECT_TRUE(hwtest::hasTimeFields(record, local));

    const OSH_LocalTime back = OSH_toLocalTime(record);
    // Comparing the whole record also catches a field that is lost on the way back.
    EXPECT_EQ(std::memcmp(&back, &local, sizeof local), 0);
}

} // namespace
