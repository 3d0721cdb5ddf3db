// ZelStopWatch: the millisecond stop watch (see IZelStopWatch) on the OS
// tick count, or on an injected tick source (a null one is the OS tick
// count). Intervals are unsigned 32-bit tick differences, right across a
// wrap of the tick count and for up to 49.7 days; the accumulated time
// saturates at the largest 32-bit value. Expired: getTime() > time-out.
// Belongs to one user; not guarded.
#ifndef HW_ZELSTOPWATCH_H
#define HW_ZELSTOPWATCH_H

#include <cstdint>

#include "Hw/IZelStopWatch.h"

class ZelStopWatch : public IZelStopWatch {
public:
    typedef std::uint32_t (*TickSource)();

    ZelStopWatch();
    explicit ZelStopWatch(TickSource ticks);
    ~ZelStopWatch() override;

    bool isRunning() const override { return m_running != 0; }
    bool setTime(std::int32_t value) override;
    bool isExpired() override;
    void start(bool reset = false) override;
    void startWithTimeout(std::int32_t timeout, bool reset = false) override;
    std::int32_t getTime() override;
    std::int32_t getLapTime() override;
    std::int32_t stop() override;
    std::int32_t reset() override;

private:
    std::int64_t runningInterval() const;

    TickSource m_ticks;
    std::int32_t m_timeout = 0;
    std::uint32_t m_startTick = 0;
    std::int32_t m_accumulated = 0;
    std::int32_t m_lapMark = 0;
    std::uint8_t m_running = 0;
};

#endif
