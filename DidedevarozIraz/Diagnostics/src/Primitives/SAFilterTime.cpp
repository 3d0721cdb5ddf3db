#include "Diagnostics/Primitives/SAFilterTime.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/EventHandler.h"

namespace rb::diagnostics {

class SAFilterTime::InternalEventHandler
    : public zel::events::EventHandler<boost::mpl::vector<EvSensor_WarningTimerExpired, EvSensor_ErrorTimerExpired>> {
public:
    explicit InternalEventHandler(SAFilterTime& owner) : m_owner(owner) {}
    void handle(const EvSensor_WarningTimerExpired& event) override { m_owner.onExpired(m_owner.m_warning, event); }
    void handle(const EvSensor_ErrorTimerExpired& event) override { m_owner.onExpired(m_owner.m_error, event); }

private:
    SAFilterTime& m_owner;
};

SAFilterTime::SAFilterTime(ISensorAnalog* sensor, zel::time::ITimerService* timerService,
                           zel::events::IEventService* eventService, std::int32_t filterTimeMs, std::int32_t id)
    : m_pISensor(sensor), m_pTimerService(timerService), m_filterTimeMs(filterTimeMs),
      m_id(id), m_warningHeld(false)
{
    zel::assert::assertNotNull(m_pISensor, "SAFilterTime::m_pISensor", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pTimerService, "SAFilterTime::m_pTimerService", __FILE__, __LINE__);
    zel::assert::assertNotNull(eventService, "SAFilterTime::m_pEventService", __FILE__, __LINE__);
    m_warning.event = new EvSensor_WarningTimerExpired();
    m_error.event = new EvSensor_ErrorTimerExpired();
    m_handler = std::make_unique<InternalEventHandler>(*this);
    m_eventEntry.enter(eventService, m_handler.get());
}

SAFilterTime::~SAFilterTime()
{
    for (Timer* timer : {&m_warning, &m_error}) {
        if (timer->running) {
            m_pTimerService->cancelTimer(timer->event);
        }
    }
}

bool SAFilterTime::isWarning()
{
    const bool warning = m_pISensor->isWarning();
    const bool error = m_pISensor->isError();
    if (warning) {
        if (m_warning.expired) {
            m_warning.running = false;
            m_warningHeld = true;
            return true;
        }
        start(m_warning, m_error);
        return false;
    }
    if (error && m_warningHeld && !m_error.expired) {
        return true;
    }
    stop(m_warning);
    m_warningHeld = false;
    return false;
}

bool SAFilterTime::isError()
{
    if (m_pISensor->isError()) {
        if (m_error.expired) {
            m_error.running = false;
            m_warningHeld = false;
            return true;
        }
        start(m_error, m_warning);
        return false;
    }
    stop(m_error);
    return false;
}

bool SAFilterTime::isCableBroken()
{
    return m_pISensor->isCableBroken();
}

void SAFilterTime::start(Timer& timer, Timer& other)
{
    if (timer.running) {
        return;
    }
    m_pTimerService->scheduleTimer(timer.event, m_filterTimeMs);
    timer.running = true;
    m_pTimerService->cancelTimer(other.event);
    other.running = false;
    other.expired = false;
}

void SAFilterTime::stop(Timer& timer)
{
    if (timer.running) {
        m_pTimerService->cancelTimer(timer.event);
    }
    timer.running = false;
    timer.expired = false;
}

void SAFilterTime::onExpired(Timer& timer, const zel::time::TimeEvent& event)
{
    if (&event == timer.event.get()) {
        timer.expired = true;
    }
}

} // namespace rb::diagnostics
