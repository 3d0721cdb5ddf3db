#include "Gearbox/HydGearbox.h"

#include "ZelBasic/AssertionFailure.h"

namespace rb {
namespace gearbox {

HydGearbox::HydGearbox(zel::datapoint::BoolDatapoint& gear1Output, zel::datapoint::BoolDatapoint& gear2Output,
                       zel::datapoint::LongDatapoint& gearMemory, zel::events::IEventService* eventService,
                       zel::time::ITimerService* timerService)
    : HydGearboxBase(gearMemory, timerService, EvTimerExpired::prototype()),
      m_gear1Output(gear1Output),
      m_gear2Output(gear2Output),
      m_pEventService(eventService),
      m_handler(*this)
{
    zel::assert::assertNotNull(m_pEventService, "HydGearbox::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(timerService, "HydGearbox::m_pTimerService", __FILE__, __LINE__);
    m_pEventService->addEventHandler(&m_handler);
    m_pEventService->subscribe(&m_subscription);
    restoreGear();
}

HydGearbox::~HydGearbox()
{
    m_pEventService->unsubscribe(&m_subscription);
    m_pEventService->removeEventHandler(&m_handler);
}

void HydGearbox::writeOutputs(long gear)
{
    m_gear1Output.set(gear == kGear1);
    m_gear2Output.set(gear == kGear2);
}

} // namespace gearbox
} // namespace rb
