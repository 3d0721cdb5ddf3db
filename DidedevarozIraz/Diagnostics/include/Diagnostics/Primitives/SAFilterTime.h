// SAFilterTime: the warning and the error of an analog sensor, each true
// only once the sensor's raw judgement has held for the filter time (the
// same time for both); the cable break passes unfiltered. Starting one
// timer cancels the other. A filtered warning stays up when the raw warning
// turns into a raw error, until the error's own filter time has run out.
// The two timer events are made once and scheduled again each time; each
// filter claims only its own expiries. Called on the event service's
// thread.
#ifndef DIAGNOSTICS_PRIMITIVES_SAFILTERTIME_H
#define DIAGNOSTICS_PRIMITIVES_SAFILTERTIME_H

#include <cstdint>
#include <memory>

#include <boost/mpl/vector.hpp>

#include "Diagnostics/Primitives/FilterTimer.h"
#include "Diagnostics/Primitives/ISensorAnalog.h"
#include "QuorSystem/EventFamily.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"

namespace rb::diagnostics {

class SAFilterTime : public ISensorAnalog {
public:
    RB_PLAIN_TIME_EVENT(EvSensor_WarningTimerExpired);
    RB_PLAIN_TIME_EVENT(EvSensor_ErrorTimerExpired);
    class InternalEventHandler;

    SAFilterTime(ISensorAnalog* sensor, zel::time::ITimerService* timerService,
                 zel::events::IEventService* eventService, std::int32_t filterTimeMs, std::int32_t id);
    ~SAFilterTime() override;
    SAFilterTime(const SAFilterTime&) = delete;
    SAFilterTime& operator=(const SAFilterTime&) = delete;

    bool isWarning() override;
    bool isError() override;
    bool isCableBroken() override;

private:
    // Schedules the timer unless it runs; the other one is stopped.
    void start(FilterTimer& timer, FilterTimer& other);

    ISensorAnalog* m_pISensor;
    std::int32_t m_filterTimeMs;
    [[maybe_unused]] std::int32_t m_id;
    bool m_warningHeld;
    std::unique_ptr<InternalEventHandler> m_handler;
    zel::events::EventServiceEntry<boost::mpl::vector<EvSensor_WarningTimerExpired, EvSensor_ErrorTimerExpired>>
        m_eventEntry;
    FilterTimer m_warning;
    FilterTimer m_error;
};

} // namespace rb::diagnostics

#endif
