// DrillClock: the drill clock of the drill context, a stop watch whose time
// is shown as DBI_DRI_STOP_WATCH in the decimal digit pairs HHMMSS: 3661 s
// are 10101. The operator's buttons start and stop the watch; the drill
// context writes the item once per run step.
#ifndef KMQUORSYSTEM_DRILLCLOCK_H
#define KMQUORSYSTEM_DRILLCLOCK_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

class DrillClock {
public:
    // The HHMMSS form of whole seconds.
    static std::int32_t toDigitPairs(std::int32_t seconds);

    explicit DrillClock(zel::datapoint::LongDatapoint* display, ZelStopWatch::TickSource ticks = nullptr);

    IZelStopWatch& watch() { return m_watch; }
    // Writes the watch's whole seconds to the item.
    void update();

private:
    zel::datapoint::LongDatapoint* m_pDisplay;
    ZelStopWatch m_watch;
};

#endif
