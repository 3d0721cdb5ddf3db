// zel::time::ITimerService: the timer service of an active context. An
// event scheduled with it is dispatched to the context after the given
// number of milliseconds, once or every period, until cancelled; time
// handlers receive the context's time events. Any thread may call it: a
// call from another thread is carried out on the context's thread, and
// removeTimeHandler then returns only once the handler has been removed.
#ifndef ZELGENERAL_ACTIVECXT_ITIMERSERVICE_H
#define ZELGENERAL_ACTIVECXT_ITIMERSERVICE_H

#include <cstdint>

#include <boost/intrusive_ptr.hpp>

namespace zel {
namespace events {
class Event;
}
namespace time {

class ITimeStampProvider;
class ITimeEventHandler;

class ITimerService {
public:
    virtual ~ITimerService() = default;
    virtual ITimeStampProvider* getTimeStampProvider() const = 0;
    // The event object names the timer for cancelTimer. Scheduling the same
    // object twice runs two timers.
    virtual void scheduleTimer(const boost::intrusive_ptr<zel::events::Event>& event, std::int32_t milliseconds) = 0;
    virtual void scheduleCyclicTimer(const boost::intrusive_ptr<zel::events::Event>& event,
                                     std::int32_t milliseconds) = 0;
    // Stops the first timer of that event object; nothing when none runs.
    virtual void cancelTimer(const boost::intrusive_ptr<zel::events::Event>& event) noexcept = 0;
    // Not owned. Adding a handler twice delivers each time event twice.
    virtual void addTimeHandler(ITimeEventHandler* handler) = 0;
    virtual void removeTimeHandler(ITimeEventHandler* handler) noexcept = 0;
};

} // namespace time
} // namespace zel

#endif
