#include "Diagnostics/Primitives/SAFilterTime.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/EventHandler.h"

namespace rb {
namespace diagnostics {

class SAFilterTime::InternalEventHandler
    : public zel::events::EventHandler<boost::mpl::vector<EvSensor_WarningTimerExpired, EvSensor_ErrorTimerExpired>> {
public:
    explicit InternalEventHandler(SAFilterTime& owner) : m_owner(owner) {}
    void handle(const EvSensor_WarningTimerExpired& event) override { m_owner.onWarningExpired(event); }
    void handle(const EvSensor_ErrorTimerExpired& event) override { m_owner.onErrorExpired(event); }

private:
    SAFilterTime& m_owner;
};

SAFilterTime::SAFilterTime(ISensorAnalog* sensor, zel::time::ITimerService* timerService,
                           zel::events::IEventService* eventService, std::int32_t filterTimeMs, std::int32_t id)
    : m_pISensor(sensor), m_pTimerService(timerService), m_pEventService(eventService), m_filterTimeMs(filterTimeMs),
      m_id(id), m_errorTimerRunning(false), m_warningTimerRunning(false), m_errorExpired(false),
      m_warningExpired(false), m_warningHeld(false)
{
    zel::assert::assertNotNull(m_pISensor, "SAFilterTime::m_pISensor", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pTimerService, "SAFilterTime::m_pTimerService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventService, "SAFilterTime::m_pEventService", __FILE__, __LINE__);
    m_warningTimerEvent = new EvSensor_WarningTimerExpired();
    m_errorTimerEvent = new EvSensor_ErrorTimerExpired();
    m_handler = std::make_unique<InternalEventHandler>(*this);
    m_pEventService->addEventHandler(m_handler.get());
    m_pEventService->subscribe(&m_subscription);
}

SAFilterTime::~SAFilterTime()
{
    if (m_warningTimerRunning) {
        m_pTimerService->cancelTimer(m_warningTimerEvent);
    }
    if (m_errorTimerRunning) {
        m_pTimerService->cancelTimer(m_errorTimerEvent);
    }
    m_pEventService->unsubscribe(&m_subscription);
    m_pEventService->removeEventHandler(m_handler.get());
}

bool SAFilterTime::isWarning()
{
    const bool warning = m_pISensor->isWarning();
    const bool error = m_pISensor->isError();
    if (warning) {
        if (m_warningExpired) {
            m_warningTimerRunning = false;
            m_warningHeld = true;
            return true;
        }
        if (!m_warningTimerRunning) {
            m_pTimerService->scheduleTimer(m_warningTimerEvent, m_filterTimeMs);
            m_warningTimerRunning = true;
            m_pTimerService->cancelTimer(m_errorTimerEvent);
            m_errorTimerRunning = false;
            m_errorExpired = false;
        }
        return false;
    }
    if (error && m_warningHeld && !m_errorExpired) {
        return true;
    }
    if (m_warningTimerRunning) {
        m_pTimerService->cancelTimer(m_warningTimerEvent);
    }
    m_warningTimerRunning = false;
    m_warningExpired = false;
    m_warningHeld = false;
    return false;
}

bool SAFilterTime::isError()
{
    if (m_pISensor->isError()) {
        if (m_errorExpired) {
            m_errorTimerRunning = false;
            m_warningHeld = false;
            return true;
        }
        if (!m_errorTimerRunning) {
            m_pTimerService->scheduleTimer(m_errorTimerEvent, m_filterTimeMs);
            m_errorTimerRunning = true;
            m_pTimerService->cancelTimer(m_warningTimerEvent);
            m_warningTimerRunning = false;
            m_warningExpired = false;
        }
        return false;
    }
    if (m_errorTimerRunning) {
        m_pTimerService->cancelTimer(m_errorTimerEvent);
    }
    m_errorTimerRunning = false;
    m_errorExpired = false;
    return false;
}

bool SAFilterTime::isCableBroken()
{
    return m_pISensor->isCableBroken();
}

void SAFilterTime::onWarningExpired(const EvSensor_WarningTimerExpired& event)
{
    if (&event == m_warningTimerEvent.get()) {
        m_warningExpired = true;
    }
}

void SAFilterTime::onErrorExpired(const EvSensor_ErrorTimerExpired& event)
{
    if (&event == m_errorTimerEvent.get()) {
        m_errorExpired = true;
    }
}

} // namespace diagnostics
} // namespace rb
