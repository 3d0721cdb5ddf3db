#ifndef ZELBASIC_PERFORMANCECOUNTER_H
#define ZELBASIC_PERFORMANCECOUNTER_H

#include "ZelBasic/ITimeStampProvider.h"

#include <atomic>

namespace zel::time {

// The process-wide time-stamp provider. Its time stamps come from the
// installed source (the OS shell's time stamps, installed at start-up), or
// else from the standard library's steady clock: nanosecond ticks since the
// first time stamp, with the calendar second of that moment as the base.
class PerformanceCounter : public ITimeStampProvider {
public:
    // The instance, created on first use under the singleton mutex.
    static PerformanceCounter& instance();

    PerformanceCounter();
    ~PerformanceCounter() override;
    PerformanceCounter(const PerformanceCounter&) = delete;
    PerformanceCounter& operator=(const PerformanceCounter&) = delete;

    TimeStamp now() override;

    // Installs the source of the time stamps (not owned); null (or the
    // counter itself) restores the steady clock.
    void setSource(ITimeStampProvider* source);

private:
    std::atomic<ITimeStampProvider*> m_source{nullptr};
};

} // namespace zel::time

#endif
