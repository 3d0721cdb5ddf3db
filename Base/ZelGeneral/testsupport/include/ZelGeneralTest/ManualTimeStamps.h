// A source of time stamps that moves only when a test moves it (or by a step
// at every reading), safe to read and move from several threads.
#ifndef ZELGENERALTEST_MANUALTIMESTAMPS_H
#define ZELGENERALTEST_MANUALTIMESTAMPS_H

#include <atomic>
#include <cstdint>

#include "ZelBasic/ITimeStampProvider.h"
#include "ZelBasic/TimeStamp.h"

class ManualTimeStamps : public zel::time::ITimeStampProvider {
public:
    // The clock starts at the tick and counts the ticks per second; each
    // reading moves it on by the step afterwards.
    explicit ManualTimeStamps(std::uint32_t ticksPerSecond = 1000, std::uint64_t start = 0, std::uint64_t step = 0)
        : m_ticksPerSecond(ticksPerSecond), m_step(step), m_ticks(start)
    {
    }

    zel::time::TimeStamp now() override
    {
        return zel::time::TimeStamp(m_ticks.fetch_add(m_step), m_ticksPerSecond, 0);
    }
    std::uint64_t ticks() const { return m_ticks.load(); }
    void set(std::uint64_t ticks) { m_ticks = ticks; }
    void advance(std::uint64_t ticks) { m_ticks += ticks; }
    void advanceMs(std::uint64_t milliseconds) { m_ticks += milliseconds * m_ticksPerSecond / 1000; }

private:
    const std::uint32_t m_ticksPerSecond;
    const std::uint64_t m_step;
    std::atomic<std::uint64_t> m_ticks;
};

#endif
