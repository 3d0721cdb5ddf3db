#ifndef ZELBASIC_TESTS_MANUALCLOCKS_H
#define ZELBASIC_TESTS_MANUALCLOCKS_H

#include "ZelBasic/ITimeStampProvider.h"
#include "ZelBasic/LocalClock.h"
#include "ZelBasic/TimeStamp.h"

#include <cstdint>

namespace zeltest {

// A time-stamp source that moves only when the test says so.
class ManualTimeStampProvider : public zel::time::ITimeStampProvider {
public:
    explicit ManualTimeStampProvider(std::uint32_t ticksPerSecond = 1000000u) : rate(ticksPerSecond) {}

    zel::time::TimeStamp now() override
    {
        ++calls;
        return zel::time::TimeStamp(ticks, rate, base);
    }

    void advance(std::uint64_t t) { ticks += t; }

    std::uint64_t ticks = 0;
    std::uint32_t rate;
    std::int32_t base = 0;
    int calls = 0;
};

// A local clock that shows the time the test sets.
class ManualLocalClock : public zel::time::ILocalClock {
public:
    ZelSystemTime now() override { return time; }

    ZelSystemTime time;
};

} // namespace zeltest

#endif
