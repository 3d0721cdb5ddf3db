/*
 * Delays the warning and error of an analog sensor until the raw state has lasted for the filter
 * time. The work is driven by polling: isWarning() and isError() read the sensor, start or stop
 * their timer and collect its expiry, while expiry events reach the timers through the internal
 * handler. A confirmed warning is held while a following error is still being filtered. The cable
 * break is passed through unfiltered.
 */
#include "Diagnostics/Primitives/SAFilterTime.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/EventHandler.h"

namespace rb::diagnostics {

class SAFilterTime::InternalEventHandler
    : public zel::events::EventHandler<boost::mpl::vector<EvSensor_WarningTimerExpired, EvSensor_ErrorTimerExpired>> {
public:
    explicit InternalEventHandler(SAFilterTime& owner) : m_owner(owner) {}
    // Expiries of other filters on the same event service arrive here too; the event is handed on
    // so that the timer can recognise its own.
    void handle(const EvSensor_WarningTimerExpired& event) override { m_owner.m_warning.onExpired(event); }
    void handle(const EvSensor_ErrorTimerExpired& event) override { m_owner.m_error.onExpired(event); }

private:
    SAFilterTime& m_owner;
};

SAFilterTime::SAFilterTime(ISensorAnalog* sensor, zel::time::ITimerService* timerService,
                           zel::events::IEventService* eventService, std::int32_t filterTimeMs, std::int32_t id)
    : m_pISensor(sensor), m_filterTimeMs(filterTimeMs), m_id(id), m_warningHeld(false),
      m_warning(timerService, new EvSensor_WarningTimerExpired()),
      m_error(timerService, new EvSensor_ErrorTimerExpired())
{
    zel::assert::assertNotNull(m_pISensor, "SAFilterTime::m_pISensor", __FILE__, __LINE__);
    zel::assert::assertNotNull(timerService, "SAFilterTime::m_pTimerService", __FILE__, __LINE__);
    zel::assert::assertNotNull(eventService, "SAFilterTime::m_pEventService", __FILE__, __LINE__);
    m_handler = std::make_unique<InternalEventHandler>(*this);
    m_eventEntry.enter(eventService, m_handler.get());
}

// Defaulted here because InternalEventHandler is complete only in this source file, and
// std::unique_ptr needs the complete type to delete it.
SAFilterTime::~SAFilterTime() = default;

bool SAFilterTime::isWarning()
{
    const bool warning = m_pISensor->isWarning();
    const bool error = m_pISensor->isError();
    if (warning) {
        if (m_warning.takeExpiry()) {
            m_warningHeld = true;
            return true;
        }
        start(m_warning, m_error);
        return false;
    }
    // The raw state has moved from warning to error, so the confirmed warning bridges the gap
    // until the error's filter time is over.
    if (error && m_warningHeld && !m_error.isExpired()) {
        return true;
    }
    m_warning.stop();
    m_warningHeld = false;
    return false;
}

bool SAFilterTime::isError()
{
    if (m_pISensor->isError()) {
        if (m_error.takeExpiry()) {
            // The confirmed error replaces the warning, so isWarning() must not go on holding it.
            m_warningHeld = false;
            return true;
        }
        start(m_error, m_warning);
        return false;
    }
    m_error.stop();
    return false;
}

bool SAFilterTime::isCableBroken()
{
    return m_pISensor->isCableBroken();
}

void SAFilterTime::start(FilterTimer& timer, FilterTimer& other)
{
    // A running timer is left alone; otherwise frequent polling would keep pushing the expiry
    // away.
    if (timer.isRunning()) {
        return;
    }
    timer.start(m_filterTimeMs);
    other.stop();
}

} // namespace rb::diagnostics
