/*
 * Makes a digital condition active only after it has lasted for the filter time. Polling
 * isActive() starts the timer, a drop of the condition stops it, and the expiry comes back through
 * the event service to the internal handler.
 */
#include "Diagnostics/Primitives/SDFilterTime.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/SingleEventHandler.h"

namespace rb::diagnostics {

class SDFilterTime::InternalEventHandler : public zel::events::SingleEventHandler<EvSensor_ErrorTimerExpired> {
public:
    explicit InternalEventHandler(SDFilterTime& owner) : m_owner(owner) {}
    void handle(const EvSensor_ErrorTimerExpired& event) override { m_owner.m_timer.onExpired(event); }

private:
    SDFilterTime& m_owner;
};

SDFilterTime::SDFilterTime(ISensorDigital* condition, zel::time::ITimerService* timerService,
                           zel::events::IEventService* eventService, std::int32_t filterTimeMs, std::int32_t id)
    : m_pISensorBool(condition), m_filterTimeMs(filterTimeMs), m_id(id),
      m_timer(timerService, new EvSensor_ErrorTimerExpired())
{
    zel::assert::assertNotNull(m_pISensorBool, "SDFilterTime::m_pISensorBool", __FILE__, __LINE__);
    zel::assert::assertNotNull(timerService, "SDFilterTime::m_pTimerService", __FILE__, __LINE__);
    zel::assert::assertNotNull(eventService, "SDFilterTime::m_pEventService", __FILE__, __LINE__);
    m_handler = std::make_unique<InternalEventHandler>(*this);
    m_eventEntry.enter(eventService, m_handler.get());
}

// Placed where InternalEventHandler is complete, as deleting it through std::unique_ptr requires.
SDFilterTime::~SDFilterTime() = default;

bool SDFilterTime::isActive()
{
    if (!m_pISensorBool->isActive()) {
        // A drop seen by a poll discards the time already collected, so short pulses do not add
        // up.
        reset();
        return false;
    }
    if (m_timer.takeExpiry()) {
        return true;
    }
    // Only an idle timer is started, with a new event object, so further polls do not extend the
    // filter time. The time counts from the first poll that sees the condition.
    if (!m_timer.isRunning()) {
        m_timer.renew(new EvSensor_ErrorTimerExpired());
        m_timer.start(m_filterTimeMs);
    }
    return false;
}

void SDFilterTime::reset()
{
    m_timer.stop();
}

} // namespace rb::diagnostics
