// ZelStopWatch: the millisecond stop watch (see IZelStopWatch) on the OS
// tick count, or on an injected tick source (a null one is the OS tick
// count). Intervals are unsigned 32-bit tick differences, right across a
// wrap of the tick count and for up to 49.7 days; the accumulated time
// saturates at the largest 32-bit value. Expired: getTime() > time-out.
// Belongs to one user; not guarded.
#ifndef HW_ZELSTOPWATCH_H
#define HW_ZELSTOPWATCH_H

#include <cstdint>

#include "Hw/StopWatchBase.h"

class ZelStopWatch : public StopWatchBase {
public:
    typedef std::uint32_t (*TickSource)();

    ZelStopWatch();
    explicit ZelStopWatch(TickSource ticks);
    ~ZelStopWatch() override;

    bool isExpired() override;

private:
    void markStart() override;
    std::int64_t runningInterval() const override;

    TickSource m_ticks;
    std::uint32_t m_startTick = 0;
};

#endif
