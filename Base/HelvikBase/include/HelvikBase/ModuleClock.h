// ModuleClock: the millisecond tick source of every simulated module's
// stop watches (heartbeats, transmission periods, output watchdogs and SYNC
// supervision). It is the OS tick count unless a test installs its own
// source before the modules are built:
//
//     ModuleClock::setTickSource(&manualTicks);
//     ZelStopWatch watch(&ModuleClock::ticks);
//
// The pauses between the frames of one answer and the 1000 ms receive
// wait of a module task are real time.
#ifndef HELVIKBASE_MODULECLOCK_H
#define HELVIKBASE_MODULECLOCK_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"

namespace ModuleClock {

// The installed source's tick count.
std::uint32_t ticks();
// A null source restores the OS tick count.
void setTickSource(ZelStopWatch::TickSource source);

} // namespace ModuleClock

#endif
