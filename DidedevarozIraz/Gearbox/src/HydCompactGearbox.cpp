#include "Gearbox/HydCompactGearbox.h"

#include "ZelBasic/AssertionFailure.h"

namespace rb {
namespace gearbox {

HydCompactGearbox::HydCompactGearbox(zel::datapoint::BoolDatapoint& shiftOutput,
                                     zel::datapoint::LongDatapoint& gearMemory,
                                     zel::events::IEventService* eventService,
                                     zel::time::ITimerService* timerService)
    : HydGearboxBase(gearMemory, timerService, EvTimerExpired::prototype()),
      m_shiftOutput(shiftOutput),
      m_pEventService(eventService),
      m_handler(*this)
{
    zel::assert::assertNotNull(m_pEventService, "HydCompactGearbox::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(timerService, "HydCompactGearbox::m_pTimerService", __FILE__, __LINE__);
    m_pEventService->addEventHandler(&m_handler);
    m_pEventService->subscribe(&m_subscription);
    restoreGear();
}

HydCompactGearbox::~HydCompactGearbox()
{
    m_pEventService->unsubscribe(&m_subscription);
    m_pEventService->removeEventHandler(&m_handler);
}

void HydCompactGearbox::writeOutputs(long gear)
{
    m_shiftOutput.set(gear == kGear2);
}

} // namespace gearbox
} // namespace rb
