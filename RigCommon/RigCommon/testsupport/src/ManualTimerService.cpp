/*
 * Keeps pending timers in an unsorted list and, on advance, repeatedly picks the earliest one,
 * steps the clock to its due time and hands out its event. Scheduling and cancelling change that
 * list and also append to separate records, which firing leaves alone.
 */
#include "RigCommonTest/ManualTimerService.h"

#include <algorithm>

#include "ZelGeneral/activecxt/TimeEvent.h"

namespace rigc {
namespace test {

void ManualTimerService::add(const boost::intrusive_ptr<zel::events::Event>& event, std::int32_t milliseconds,
                             bool cyclic)
{
    m_scheduled.push_back({event, milliseconds, cyclic});
    // A delay of zero or less is due at the current tick. Period 0 marks a one-shot timer, so a
    // cyclic timer gets a period of at least 1.
    const std::uint64_t delay = milliseconds > 0 ? static_cast<std::uint64_t>(milliseconds) : 0u;
    m_pending.push_back({event, m_clock.ticks() + delay, cyclic ? std::max(milliseconds, 1) : 0, m_order++});
}

void ManualTimerService::scheduleTimer(const boost::intrusive_ptr<zel::events::Event>& event,
                                       std::int32_t milliseconds)
{
    add(event, milliseconds, false);
}

void ManualTimerService::scheduleCyclicTimer(const boost::intrusive_ptr<zel::events::Event>& event,
                                             std::int32_t milliseconds)
{
    add(event, milliseconds, true);
}

// The request is recorded even if no such timer is pending. Only the first pending entry of the
// event goes, so an event scheduled twice stays pending once.
void ManualTimerService::cancelTimer(const boost::intrusive_ptr<zel::events::Event>& event) noexcept
{
    m_cancelled.push_back(event);
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        if (it->event == event) {
            m_pending.erase(it);
            return;
        }
    }
}

void ManualTimerService::removeTimeHandler(zel::time::ITimeEventHandler* handler) noexcept
{
    m_handlers.erase(std::remove(m_handlers.begin(), m_handlers.end(), handler), m_handlers.end());
}

bool ManualTimerService::isPending(const zel::events::Event* event) const
{
    return std::any_of(m_pending.begin(), m_pending.end(),
                       [event](const Pending& pending) { return pending.event.get() == event; });
}

void ManualTimerService::advance(std::uint64_t ms)
{
    const std::uint64_t end = m_clock.ticks() + ms;
    for (;;) {
        auto next = std::min_element(m_pending.begin(), m_pending.end(), [](const Pending& a, const Pending& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == m_pending.end() || next->due > end) {
            break;
        }
        // Works on a copy, and updates the list before the event goes out, because the target or a
        // handler may schedule or cancel timers and so invalidate the iterator. With a 40 ms
        // cyclic timer, advance(100) from tick 0 fires at 40 and 80, leaves 120 pending and ends
        // at 100.
        const Pending fired = *next;
        if (fired.period > 0) {
            next->due += static_cast<std::uint64_t>(fired.period);
            next->order = m_order++;
        } else {
            m_pending.erase(next);
        }
        // A timer already overdue, because the clock was moved directly, must not turn the clock
        // back.
        m_clock.set(std::max(m_clock.ticks(), fired.due));
        m_fired.push_back(fired.event);
        if (m_target != nullptr) {
            m_target->dispatch(fired.event);
        }
        for (zel::time::ITimeEventHandler* handler : m_handlers) {
            handler->handle(*fired.event);
        }
    }
    m_clock.set(end);
}

} // namespace test
} // namespace rigc
