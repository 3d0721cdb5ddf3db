// A timer service of an active context whose timers expire only when the
// test says so: at once (fire, fireAll) or as the test moves the service's
// time on (advance). For the tests of the event libraries and above (it
// needs the framework's event headers).
#ifndef ZELGENERAL_TESTS_SUPPORT_MANUALTIMERSERVICE_H
#define ZELGENERAL_TESTS_SUPPORT_MANUALTIMERSERVICE_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneralTest/ManualClocks.h"

// Keeps every running timer, every scheduling, cancel and expiry, and the
// calls made to it ("single <ms>", "cyclic <ms>", "cancel", "add",
// "remove"). Cancelling drops the first running timer of the event. An
// expired single timer stops running before its event is delivered; a
// cyclic one is due again a period later. The event goes to the dispatcher
// when the service has one (as the context's thread receives it), then to
// the time handlers.
//
// Its time is its own, or that of the manual time stamps it is given (at
// 1000 ticks a second): advance then moves them to each expiry's time before
// the event is delivered. Timers due at the same time expire in the order
// of their scheduling or last expiry.
//
// Any thread may call it; events are delivered on the thread that expires
// them, outside the service's lock, so that a receiver may schedule and
// cancel.
class ManualTimerService : public zel::time::ITimerService {
public:
    struct Request {
        boost::intrusive_ptr<zel::events::Event> event;
        std::int32_t milliseconds;
        bool cyclic;
    };
    struct Timer {
        boost::intrusive_ptr<zel::events::Event> event;
        std::int32_t ms;
        bool cyclic;
        std::uint64_t due;   // the service's time at which it expires next
        std::uint64_t order; // of its scheduling or last expiry, from 1
    };

    ManualTimerService() = default;
    explicit ManualTimerService(zel::events::IEventDispatcher& target) : m_target(&target) {}
    // Neither is owned; getTimeStampProvider gives the clock.
    explicit ManualTimerService(ManualTimeStamps& clock, zel::events::IEventDispatcher* target = nullptr)
        : m_target(target), m_clock(&clock), m_stamps(&clock)
    {
    }

    // The provider getTimeStampProvider gives (the clock, or none, unless
    // set).
    void setTimeStampProvider(zel::time::ITimeStampProvider* provider) { m_stamps = provider; }
    zel::time::ITimeStampProvider* getTimeStampProvider() const override { return m_stamps; }

    void scheduleTimer(const boost::intrusive_ptr<zel::events::Event>& event, std::int32_t milliseconds) override
    {
        schedule(event, milliseconds, false);
    }
    void scheduleCyclicTimer(const boost::intrusive_ptr<zel::events::Event>& event,
                             std::int32_t milliseconds) override
    {
        schedule(event, milliseconds, true);
    }
    void cancelTimer(const boost::intrusive_ptr<zel::events::Event>& event) noexcept override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back("cancel");
        m_cancelled.push_back(event);
        const auto found =
            std::find_if(m_timers.begin(), m_timers.end(), [&](const Timer& timer) { return timer.event == event; });
        if (found != m_timers.end()) {
            m_timers.erase(found);
        }
    }
    void addTimeHandler(zel::time::ITimeEventHandler* handler) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back("add");
        m_handlers.push_back(handler);
    }
    void removeTimeHandler(zel::time::ITimeEventHandler* handler) noexcept override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back("remove");
        m_handlers.erase(std::remove(m_handlers.begin(), m_handlers.end(), handler), m_handlers.end());
    }

    // Expires the index-th running timer now (false when there is none).
    bool fire(std::size_t index = 0)
    {
        boost::intrusive_ptr<zel::events::Event> event;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (index >= m_timers.size()) {
                return false;
            }
            event = expireLocked(m_timers.begin() + static_cast<std::ptrdiff_t>(index));
        }
        deliver(event);
        return true;
    }

    // Expires once each timer running now that is still running when its
    // turn comes; timers scheduled meanwhile wait for the next call.
    void fireAll()
    {
        std::vector<boost::intrusive_ptr<zel::events::Event>> events;
        std::vector<std::uint64_t> orders;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const Timer& timer : m_timers) {
                orders.push_back(timer.order);
            }
        }
        for (std::uint64_t order : orders) {
            boost::intrusive_ptr<zel::events::Event> event;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                const auto found = std::find_if(m_timers.begin(), m_timers.end(),
                                                [&](const Timer& timer) { return timer.order == order; });
                if (found == m_timers.end()) {
                    continue;
                }
                event = expireLocked(found);
            }
            deliver(event);
        }
    }

    // Moves the service's time on, expiring every timer due by then in time
    // order (a cyclic one once for each of its periods).
    void advance(std::uint64_t milliseconds)
    {
        std::uint64_t end = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            end = nowLocked() + milliseconds;
        }
        for (;;) {
            boost::intrusive_ptr<zel::events::Event> event;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                const auto next = std::min_element(m_timers.begin(), m_timers.end(), [](const Timer& a, const Timer& b) {
                    return a.due != b.due ? a.due < b.due : a.order < b.order;
                });
                if (next == m_timers.end() || next->due > end) {
                    setNowLocked(end);
                    return;
                }
                setNowLocked(std::max(nowLocked(), next->due));
                event = expireLocked(next);
            }
            deliver(event);
        }
    }

    std::vector<Timer> running() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_timers;
    }
    std::size_t count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_timers.size();
    }
    // Whether a timer of that event object runs.
    bool isPending(const zel::events::Event* event) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::any_of(m_timers.begin(), m_timers.end(),
                           [event](const Timer& timer) { return timer.event.get() == event; });
    }
    std::vector<Request> scheduled() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_scheduled;
    }
    // The milliseconds of every scheduling, in order.
    std::vector<std::int32_t> periods() const
    {
        std::vector<std::int32_t> periods;
        for (const Request& request : scheduled()) {
            periods.push_back(request.milliseconds);
        }
        return periods;
    }
    std::vector<boost::intrusive_ptr<zel::events::Event>> cancelled() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_cancelled;
    }
    std::vector<boost::intrusive_ptr<zel::events::Event>> fired() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fired;
    }
    std::vector<zel::time::ITimeEventHandler*> handlers() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_handlers;
    }
    std::vector<std::string> calls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    void clearCalls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.clear();
    }

private:
    void schedule(const boost::intrusive_ptr<zel::events::Event>& event, std::int32_t milliseconds, bool cyclic)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back((cyclic ? "cyclic " : "single ") + std::to_string(milliseconds));
        m_scheduled.push_back(Request{event, milliseconds, cyclic});
        const std::uint64_t delay = milliseconds > 0 ? static_cast<std::uint64_t>(milliseconds) : 0u;
        m_timers.push_back(Timer{event, milliseconds, cyclic, nowLocked() + delay, ++m_orders});
    }

    // The timer's event as it expires: a single timer stops running, a
    // cyclic one is due a period later.
    boost::intrusive_ptr<zel::events::Event> expireLocked(std::vector<Timer>::iterator timer)
    {
        const boost::intrusive_ptr<zel::events::Event> event = timer->event;
        m_fired.push_back(event);
        if (timer->cyclic) {
            timer->due += static_cast<std::uint64_t>(std::max<std::int32_t>(timer->ms, 1));
            timer->order = ++m_orders;
        } else {
            m_timers.erase(timer);
        }
        return event;
    }

    void deliver(const boost::intrusive_ptr<zel::events::Event>& event)
    {
        if (m_target != nullptr) {
            m_target->dispatch(event);
        }
        for (zel::time::ITimeEventHandler* handler : handlers()) {
            handler->handle(*event);
        }
    }

    std::uint64_t nowLocked() const { return m_clock != nullptr ? m_clock->ticks() : m_now; }
    void setNowLocked(std::uint64_t now)
    {
        if (m_clock != nullptr) {
            m_clock->set(now);
        } else {
            m_now = now;
        }
    }

    zel::events::IEventDispatcher* const m_target = nullptr;
    ManualTimeStamps* const m_clock = nullptr;
    zel::time::ITimeStampProvider* m_stamps = nullptr;
    mutable std::mutex m_mutex;
    std::vector<Timer> m_timers;
    std::vector<Request> m_scheduled;
    std::vector<boost::intrusive_ptr<zel::events::Event>> m_cancelled;
    std::vector<boost::intrusive_ptr<zel::events::Event>> m_fired;
    std::vector<zel::time::ITimeEventHandler*> m_handlers;
    std::vector<std::string> m_calls;
    std::uint64_t m_now = 0;
    std::uint64_t m_orders = 0;
};

#endif
