#include "Diagnostics/Primitives/SDFilterTime.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/SingleEventHandler.h"

namespace rb::diagnostics {

class SDFilterTime::InternalEventHandler : public zel::events::SingleEventHandler<EvSensor_ErrorTimerExpired> {
public:
    explicit InternalEventHandler(SDFilterTime& owner) : m_owner(owner) {}
    void handle(const EvSensor_ErrorTimerExpired& event) override { m_owner.onExpired(event); }

private:
    SDFilterTime& m_owner;
};

SDFilterTime::SDFilterTime(ISensorDigital* condition, zel::time::ITimerService* timerService,
                           zel::events::IEventService* eventService, std::int32_t filterTimeMs, std::int32_t id)
    : m_pISensorBool(condition), m_pTimerService(timerService), m_filterTimeMs(filterTimeMs), m_id(id),
      m_timerRunning(false), m_timerExpired(false)
{
    zel::assert::assertNotNull(m_pISensorBool, "SDFilterTime::m_pISensorBool", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pTimerService, "SDFilterTime::m_pTimerService", __FILE__, __LINE__);
    zel::assert::assertNotNull(eventService, "SDFilterTime::m_pEventService", __FILE__, __LINE__);
    m_handler = std::make_unique<InternalEventHandler>(*this);
    m_eventEntry.enter(eventService, m_handler.get());
    m_timerEvent = new EvSensor_ErrorTimerExpired();
}

SDFilterTime::~SDFilterTime()
{
    if (m_timerRunning) {
        m_pTimerService->cancelTimer(m_timerEvent);
    }
}

bool SDFilterTime::isActive()
{
    if (!m_pISensorBool->isActive()) {
        reset();
        return false;
    }
    if (m_timerExpired) {
        m_timerRunning = false;
        return true;
    }
    if (!m_timerRunning) {
        m_timerEvent = new EvSensor_ErrorTimerExpired();
        m_pTimerService->scheduleTimer(m_timerEvent, m_filterTimeMs);
        m_timerRunning = true;
    }
    return false;
}

void SDFilterTime::reset()
{
    if (m_timerRunning) {
        m_pTimerService->cancelTimer(m_timerEvent);
    }
    m_timerRunning = false;
    m_timerExpired = false;
}

void SDFilterTime::onExpired(const EvSensor_ErrorTimerExpired& event)
{
    if (&event == m_timerEvent.get()) {
        m_timerExpired = true;
    }
}

} // namespace rb::diagnostics
