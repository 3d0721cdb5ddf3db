// rb::diagnostics::FilterTimer: the one-shot timer of a sensor filter on a
// timer service. It runs from its start until it is stopped or its expiry
// is taken, and it has expired once the expiry of its present event came;
// the expiry of any other event changes nothing. A timer that runs is
// cancelled when it goes. Called on the event service's thread.
#ifndef DIAGNOSTICS_PRIMITIVES_FILTERTIMER_H
#define DIAGNOSTICS_PRIMITIVES_FILTERTIMER_H

#include <cstdint>
#include <utility>

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/activecxt/TimeEvent.h"

namespace rb::diagnostics {

class FilterTimer {
public:
    // The service is not owned and outlives the timer; it is used from the
    // first start on.
    FilterTimer(zel::time::ITimerService* service, boost::intrusive_ptr<zel::time::TimeEvent> event)
        : m_pService(service), m_event(std::move(event))
    {
    }
    ~FilterTimer()
    {
        if (m_running) {
            m_pService->cancelTimer(m_event);
        }
    }
    FilterTimer(const FilterTimer&) = delete;
    FilterTimer& operator=(const FilterTimer&) = delete;

    bool isRunning() const { return m_running; }
    bool isExpired() const { return m_expired; }

    // The event the next start schedules; an expiry of the one before is
    // no longer claimed.
    void renew(boost::intrusive_ptr<zel::time::TimeEvent> event) { m_event = std::move(event); }
    // Schedules the present event unless the timer runs.
    void start(std::int32_t ms)
    {
        if (m_running) {
            return;
        }
        m_pService->scheduleTimer(m_event, ms);
        m_running = true;
    }
    // Cancels the timer if it runs and forgets its expiry.
    void stop()
    {
        if (m_running) {
            m_pService->cancelTimer(m_event);
        }
        m_running = false;
        m_expired = false;
    }
    // Whether the timer has expired; once it has, it no longer runs, and it
    // stays expired until it is stopped.
    bool takeExpiry()
    {
        if (m_expired) {
            m_running = false;
        }
        return m_expired;
    }
    void onExpired(const zel::time::TimeEvent& event)
    {
        if (&event == m_event.get()) {
            m_expired = true;
        }
    }

private:
    zel::time::ITimerService* m_pService;
    boost::intrusive_ptr<zel::time::TimeEvent> m_event;
    bool m_running = false;
    bool m_expired = false;
};

} // namespace rb::diagnostics

#endif
