// A timer service of an active context whose timers expire only when the
// test says so: at once (fire, fireAll) or as the test moves the service's
// time on (advance). For the tests of the event libraries and above (it
// needs the framework's event headers).
#ifndef ZELGENERALTEST_MANUALTIMERSERVICE_H
#define ZELGENERALTEST_MANUALTIMERSERVICE_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventDispatcher.h"

// Keeps every running timer, in the order of scheduling, the milliseconds of
// every timer ever scheduled and the calls made to it ("single <ms>",
// "cyclic <ms>", "cancel", "add", "remove"). Cancelling drops the first
// running timer of the event. An expired single timer stops running before
// its event is delivered; a cyclic one runs on. The event goes to the
// dispatcher when the service has one (as the context's thread receives it),
// else straight to the time handlers. Any thread may call it; events are
// delivered on the thread that expires them, outside the service's lock, so
// that a receiver may schedule and cancel.
class ManualTimerService : public zel::time::ITimerService {
public:
    struct Timer {
        boost::intrusive_ptr<zel::events::Event> event;
        std::int32_t ms;
        bool cyclic;
        std::int64_t due;     // the service's time at which it expires next
        std::uint64_t serial; // the scheduling's number, from 1
    };

    ManualTimerService() = default;
    explicit ManualTimerService(zel::events::IEventDispatcher& target) : m_target(&target) {}

    // The provider getTimeStampProvider gives (none unless set).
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
        Timer timer{};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (index >= m_timers.size()) {
                return false;
            }
            timer = expireLocked(m_timers.begin() + static_cast<std::ptrdiff_t>(index));
        }
        deliver(timer.event);
        return true;
    }

    // Expires once each timer running now that is still running when its
    // turn comes; timers scheduled meanwhile wait for the next call.
    void fireAll()
    {
        std::vector<std::uint64_t> serials;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const Timer& timer : m_timers) {
                serials.push_back(timer.serial);
            }
        }
        for (std::uint64_t serial : serials) {
            boost::intrusive_ptr<zel::events::Event> event;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                const auto found = std::find_if(m_timers.begin(), m_timers.end(),
                                                [&](const Timer& timer) { return timer.serial == serial; });
                if (found == m_timers.end()) {
                    continue;
                }
                event = expireLocked(found).event;
            }
            deliver(event);
        }
    }

    // Moves the service's time on, expiring every timer due by then in time
    // order (a cyclic one once for each of its periods).
    void advance(std::int64_t milliseconds)
    {
        std::int64_t end = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            end = m_now + milliseconds;
        }
        for (;;) {
            boost::intrusive_ptr<zel::events::Event> event;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                auto next = m_timers.end();
                for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
                    if (it->due <= end && (next == m_timers.end() || it->due < next->due)) {
                        next = it;
                    }
                }
                if (next == m_timers.end()) {
                    m_now = end;
                    return;
                }
                m_now = next->due;
                event = expireLocked(next).event;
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
    std::vector<std::int32_t> periods() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_periods;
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
        m_periods.push_back(milliseconds);
        m_timers.push_back(Timer{event, milliseconds, cyclic, m_now + milliseconds, ++m_serials});
    }

    // The timer as it expires: a single one stops running, a cyclic one is
    // due a period later.
    Timer expireLocked(std::vector<Timer>::iterator timer)
    {
        const Timer expired = *timer;
        if (timer->cyclic) {
            timer->due += std::max<std::int32_t>(timer->ms, 1);
        } else {
            m_timers.erase(timer);
        }
        return expired;
    }

    void deliver(const boost::intrusive_ptr<zel::events::Event>& event)
    {
        if (m_target != nullptr) {
            m_target->dispatch(event);
            return;
        }
        for (zel::time::ITimeEventHandler* handler : handlers()) {
            handler->handle(*event);
        }
    }

    zel::events::IEventDispatcher* const m_target = nullptr;
    zel::time::ITimeStampProvider* m_stamps = nullptr;
    mutable std::mutex m_mutex;
    std::vector<Timer> m_timers;
    std::vector<std::int32_t> m_periods;
    std::vector<zel::time::ITimeEventHandler*> m_handlers;
    std::vector<std::string> m_calls;
    std::int64_t m_now = 0;
    std::uint64_t m_serials = 0;
};

#endif
