// ruDedu::tools::PolledTimer: an IPolledTimer on a time-stamp provider. A
// new timer has the time-out 0 and is therefore expired at once.
//
//     PolledTimer timer(context.getTimeStampProvider());
//     timer.start(1500);
//     ...
//     if (timer.isExpired()) { ... }   // from the cyclic step
#ifndef TOOLS_POLLEDTIMER_H
#define TOOLS_POLLEDTIMER_H

#include <cstdint>

#include "Tools/IPolledTimer.h"
#include "ZelBasic/ITimeStampProvider.h"
#include "ZelBasic/TimeStamp.h"

namespace ruDedu::tools {

class PolledTimer : public IPolledTimer {
public:
    // The provider is not owned; null takes the OS tick.
    explicit PolledTimer(zel::time::ITimeStampProvider* provider = nullptr);
    explicit PolledTimer(zel::time::ITimeStampProvider& provider) : PolledTimer(&provider) {}
    virtual ~PolledTimer() = default;

    void start(std::uint64_t timeoutMs) override;
    bool isExpired() override;
    std::uint64_t getElapsedMs() override;

private:
    zel::time::ITimeStampProvider* m_provider;
    zel::time::TimeStamp m_start;
    std::uint64_t m_timeoutMs;
};

} // namespace ruDedu::tools

#endif
