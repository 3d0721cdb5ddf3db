/*
 * Provides the current local clock: the one installed by setLocalClock(), or a built-in one based
 * on the system clock while none is installed.
 */
#include "ZelBasic/LocalClock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace zel::time {

ILocalClock::~ILocalClock() = default;

namespace {

class SystemLocalClock : public ILocalClock {
public:
    ZelSystemTime now() override
    {
        // Seconds and milliseconds both come from this one reading; two readings could fall on
        // either side of a second boundary.
        const auto now = std::chrono::system_clock::now();
        const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
        const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
        ZelSystemTime result;
        result.setTime(static_cast<std::int64_t>(seconds));
        result.milliseconds = static_cast<std::uint16_t>(sinceEpoch.count() % 1000);
        return result;
    }
};

SystemLocalClock systemClock;
// Not owned: nothing here deletes the clock, so it must outlive its use. Installing null brings
// the built-in clock back.
std::atomic<ILocalClock*> installedClock{nullptr};

} // namespace

ILocalClock& localClock()
{
    ILocalClock* clock = installedClock.load(std::memory_order_acquire);
    return clock != nullptr ? *clock : systemClock;
}

void setLocalClock(ILocalClock* clock) { installedClock.store(clock, std::memory_order_release); }

} // namespace zel::time
