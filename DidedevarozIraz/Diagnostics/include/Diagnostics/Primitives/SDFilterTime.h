// SDFilterTime: a condition that becomes active only once the wrapped
// condition has been active for the whole filter time, and stays active
// while it holds. An inactive call or reset cancels the timing; the next
// activation starts a full new filter time with a new timer event, so an
// expiry of a cancelled timer that was already queued changes nothing.
//
// Every filter registers its own handler on the event service; an expiry
// reaches all filters of the service and is claimed only by the filter
// whose current timer event it is. Called on the event service's thread.
#ifndef DIAGNOSTICS_PRIMITIVES_SDFILTERTIME_H
#define DIAGNOSTICS_PRIMITIVES_SDFILTERTIME_H

#include <cstdint>
#include <memory>

#include <boost/mpl/vector.hpp>

#include "Diagnostics/Primitives/FilterTimer.h"
#include "Diagnostics/Primitives/ISensorDigital.h"
#include "QuorSystem/EventFamily.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"

namespace rb::diagnostics {

class SDFilterTime : public ISensorDigitalResetTimer {
public:
    RB_PLAIN_TIME_EVENT(EvSensor_ErrorTimerExpired);
    class InternalEventHandler;

    SDFilterTime(ISensorDigital* condition, zel::time::ITimerService* timerService,
                 zel::events::IEventService* eventService, std::int32_t filterTimeMs, std::int32_t id);
    ~SDFilterTime() override;
    SDFilterTime(const SDFilterTime&) = delete;
    SDFilterTime& operator=(const SDFilterTime&) = delete;

    bool isActive() override;
    void reset() override;

private:
    ISensorDigital* m_pISensorBool;
    std::int32_t m_filterTimeMs;
    [[maybe_unused]] std::int32_t m_id;
    std::unique_ptr<InternalEventHandler> m_handler;
    zel::events::EventServiceEntry<boost::mpl::vector<EvSensor_ErrorTimerExpired>> m_eventEntry;
    FilterTimer m_timer;
};

} // namespace rb::diagnostics

#endif
