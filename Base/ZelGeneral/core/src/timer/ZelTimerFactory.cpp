/*
 * Builds timers that share the factory's scheduler; both overloads return them unstarted and set
 * no period, so the caller has to do both before the timer is of use.
 */
#include "ZelGeneral/timer/ZelTimerFactory.h"

#include "ZelGeneral/timer/ZelSharedTimer.h"

namespace zel::thread {

std::shared_ptr<IZelTimer> ZelTimerFactory::create(const ProcessIdent& receiver, bool continuous,
                                                   std::int32_t timerId)
{
    std::shared_ptr<IZelTimer> timer = std::make_shared<ZelSharedTimer>(m_scheduler);
    timer->setReceiver(receiver);
    timer->setContinuous(continuous);
    timer->setId(timerId);
    return timer;
}

std::shared_ptr<IZelTimer> ZelTimerFactory::create()
{
    return std::make_shared<ZelSharedTimer>(m_scheduler);
}

} // namespace zel::thread
