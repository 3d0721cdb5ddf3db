// Clocks that show only the time a test gives them: time stamps and the
// local date and time (ZelBasicTest/ManualClocks.h), a tick source function,
// the shell's millisecond ticks (of their own or of that function) and a
// microsecond counter.
#ifndef ZELGENERALTEST_MANUALCLOCKS_H
#define ZELGENERALTEST_MANUALCLOCKS_H

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "Hw/OsShell.h"
#include "ZelBasicTest/ManualClocks.h"

// A millisecond tick count for code that reads a tick source function (the
// stop watches and the timed rules built on them): one for the test
// program, set and moved only by the tests.
class ManualTickCount {
public:
    static std::uint32_t ticks() { return s_ticks.load(); }
    static void set(std::uint32_t now) { s_ticks.store(now); }
    static void pass(std::uint32_t milliseconds) { s_ticks += milliseconds; }
    // The count, then moved on by the milliseconds.
    static std::uint32_t readAndPass(std::uint32_t milliseconds) { return s_ticks.fetch_add(milliseconds); }

private:
    static inline std::atomic<std::uint32_t> s_ticks{0};
};

// The shell's millisecond tick count as the test sets it; with stepping on,
// every reading moves it one millisecond on. Made over the program's manual
// tick count (OfTickCount), its time is that count's, for a timer scheduler
// beside code that reads the tick source function. Sleeps through the shell
// are counted, not slept, and onSleep (set before the clock is shared) runs
// after each with their number. The other services are the platform's.
class ManualTicks : public zel::hw::OsShell {
public:
    struct OfTickCount {};

    explicit ManualTicks(std::uint32_t start = 0) : m_now(start) {}
    explicit ManualTicks(OfTickCount) : m_now(0), m_ofTickCount(true) {}

    std::uint32_t OSH_getTickCount() override
    {
        const std::uint32_t step = m_stepping.load() ? 1u : 0u;
        return m_ofTickCount ? ManualTickCount::readAndPass(step) : m_now.fetch_add(step);
    }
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

    std::uint32_t now() const { return m_ofTickCount ? ManualTickCount::ticks() : m_now.load(); }
    void set(std::uint32_t now)
    {
        if (m_ofTickCount) {
            ManualTickCount::set(now);
        } else {
            m_now.store(now);
        }
    }
    void advance(std::uint32_t milliseconds)
    {
        if (m_ofTickCount) {
            ManualTickCount::pass(milliseconds);
        } else {
            m_now.fetch_add(milliseconds);
        }
    }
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
    const bool m_ofTickCount = false;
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
