// Clocks of the base utilities that show only the time a test gives them:
// time stamps and the local date and time, the latter also as the
// process-wide local clock.
#ifndef ZELBASICTEST_MANUALCLOCKS_H
#define ZELBASICTEST_MANUALCLOCKS_H

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>

#include "ZelBasic/ITimeStampProvider.h"
#include "ZelBasic/LocalClock.h"
#include "ZelBasic/TimeStamp.h"
#include "ZelBasic/ZelSystemTime.h"

// Time stamps that move only when a test moves them (or by a step at every
// reading), safe to read and move from several threads.
class ManualTimeStamps : public zel::time::ITimeStampProvider {
public:
    // The clock starts at the tick and counts the ticks per second; each
    // reading moves it on by the step afterwards, and first runs onReading
    // when one is given (to mark the reading's place in a test's log).
    explicit ManualTimeStamps(std::uint32_t ticksPerSecond = 1000, std::uint64_t start = 0, std::uint64_t step = 0,
                              std::function<void()> onReading = {})
        : m_ticksPerSecond(ticksPerSecond), m_step(step), m_onReading(std::move(onReading)), m_ticks(start)
    {
    }

    zel::time::TimeStamp now() override
    {
        if (m_onReading) {
            m_onReading();
        }
        return zel::time::TimeStamp(m_ticks.fetch_add(m_step), m_ticksPerSecond, 0);
    }
    std::uint64_t ticks() const { return m_ticks.load(); }
    void set(std::uint64_t ticks) { m_ticks = ticks; }
    void advance(std::uint64_t ticks) { m_ticks += ticks; }
    void advanceMs(std::uint64_t milliseconds) { m_ticks += milliseconds * m_ticksPerSecond / 1000; }

private:
    const std::uint32_t m_ticksPerSecond;
    const std::uint64_t m_step;
    const std::function<void()> m_onReading;
    std::atomic<std::uint64_t> m_ticks;
};

// The local date and time the test sets (no time until it sets one).
class ManualLocalClock : public zel::time::ILocalClock {
public:
    ManualLocalClock() = default;
    ManualLocalClock(int year, int month, int day, int hour, int minute, int second)
    {
        set(year, month, day, hour, minute, second);
    }
    void set(int year, int month, int day, int hour, int minute, int second)
    {
        time = ZelSystemTime(year, month, day, hour, minute, second);
    }
    // The local time of the seconds since 1970, with its day of the week.
    void setSeconds(std::int64_t secondsSince1970)
    {
        time = ZelSystemTime();
        time.setTime(secondsSince1970);
    }
    void advanceSeconds(std::int64_t seconds) { setSeconds(time.toTime() + seconds); }
    ZelSystemTime now() override { return time; }

    ZelSystemTime time;
};

// A local date and time that is the process-wide local clock while it lives.
class InstalledLocalClock : public ManualLocalClock {
public:
    InstalledLocalClock(int year, int month, int day, int hour, int minute, int second)
        : ManualLocalClock(year, month, day, hour, minute, second)
    {
        zel::time::setLocalClock(this);
    }
    ~InstalledLocalClock() override { zel::time::setLocalClock(nullptr); }
    InstalledLocalClock(const InstalledLocalClock&) = delete;
    InstalledLocalClock& operator=(const InstalledLocalClock&) = delete;
};

#endif
