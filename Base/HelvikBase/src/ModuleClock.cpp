/*
 * Keeps one replaceable tick source for the whole process, atomic so that reading and replacing it
 * may happen on different threads; a null source restores OSH_getTickCount.
 */
#include "HelvikBase/ModuleClock.h"

#include <atomic>

#include "Hw/os_shell_time.h"

namespace {

std::atomic<ZelStopWatch::TickSource> g_moduleTickSource{&OSH_getTickCount};

} // namespace

namespace ModuleClock {

std::uint32_t ticks()
{
    return g_moduleTickSource.load()();
}

void setTickSource(ZelStopWatch::TickSource source)
{
    g_moduleTickSource.store(source != nullptr ? source : &OSH_getTickCount);
}

} // namespace ModuleClock
