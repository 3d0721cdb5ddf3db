// Clocks that show only the time a test gives them: time stamps, the local
// date and time, the shell's millisecond ticks and a microsecond counter.
#ifndef ZELGENERALTEST_MANUALCLOCKS_H
#define ZELGENERALTEST_MANUALCLOCKS_H

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "Hw/OsShell.h"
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
        time = ZelSystemTime();
        time.year = static_cast<std::uint16_t>(year);
        time.month = static_cast<std::uint16_t>(month);
        time.day = static_cast<std::uint16_t>(day);
        time.hour = static_cast<std::uint16_t>(hour);
        time.minute = static_cast<std::uint16_t>(minute);
        time.second = static_cast<std::uint16_t>(second);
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

// The shell's millisecond tick count as the test sets it; with stepping on,
// every reading moves it one millisecond on. Sleeps through the shell are
// counted, not slept, and onSleep (set before the clock is shared) runs
// after each with their number. The other services are the platform's.
class ManualTicks : public zel::hw::OsShell {
public:
    explicit ManualTicks(std::uint32_t start = 0) : m_now(start) {}

    std::uint32_t OSH_getTickCount() override { return m_stepping.load() ? m_now.fetch_add(1) : m_now.load(); }
    void OSH_sleep(std::uint32_t milliseconds) override
    {
        std::size_t count = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sleeps.push_back(milliseconds);
            count = m_sleeps.size();
        }
        if (onSleep) {
            onSleep(static_cast<int>(count));
        }
    }

    std::uint32_t now() const { return m_now.load(); }
    void set(std::uint32_t now) { m_now.store(now); }
    void advance(std::uint32_t milliseconds) { m_now.fetch_add(milliseconds); }
    void setStepping(bool stepping) { m_stepping.store(stepping); }
    // The sleeps so far, in milliseconds, in their order.
    std::vector<std::uint32_t> sleeps() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sleeps;
    }

    std::function<void(int)> onSleep;

private:
    std::atomic<std::uint32_t> m_now;
    std::atomic<bool> m_stepping{false};
    mutable std::mutex m_mutex;
    std::vector<std::uint32_t> m_sleeps;
};

// A microsecond counter for code that reads a counter function (the unit
// watchdogs): one for the test program, moved only by the tests, never back.
class ManualMicros {
public:
    static constexpr double kFrequency = 1.0e6;

    static double counter() { return static_cast<double>(s_micros.load()); }
    static void passMs(std::int64_t milliseconds) { s_micros += milliseconds * 1000; }
    static void passUs(std::int64_t microseconds) { s_micros += microseconds; }

private:
    static inline std::atomic<std::int64_t> s_micros{0};
};

#endif
