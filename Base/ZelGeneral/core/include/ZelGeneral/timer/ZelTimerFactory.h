// ZelTimerFactory: makes ZelSharedTimers on one scheduler.
#ifndef ZELGENERAL_TIMER_ZELTIMERFACTORY_H
#define ZELGENERAL_TIMER_ZELTIMERFACTORY_H

#include "ZelGeneral/timer/IZelTimerFactory.h"

namespace zel::thread {

class ITimerScheduler;

class ZelTimerFactory : public IZelTimerFactory {
public:
    // The scheduler is not owned and must outlive every timer made.
    explicit ZelTimerFactory(ITimerScheduler& scheduler) : m_scheduler(scheduler) {}

    std::shared_ptr<IZelTimer> create(const ProcessIdent& receiver, bool continuous,
                                      std::int32_t timerId) override;
    std::shared_ptr<IZelTimer> create() override;

private:
    ITimerScheduler& m_scheduler;
};

} // namespace zel::thread

#endif
