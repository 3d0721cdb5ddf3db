// A timer service on manual time stamps at 1000 ticks a second: it records
// every schedule and cancel, and fires the timers that are due when the
// test advances the clock, in the order of their due times (then of
// scheduling), handing each event to the target dispatcher (when given) and
// to the time handlers. A cyclic timer is due again one period later.
#ifndef RIGCOMMONTEST_MANUALTIMERSERVICE_H
#define RIGCOMMONTEST_MANUALTIMERSERVICE_H

#include <cstdint>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace rigc {
namespace test {

class ManualTimerService : public zel::time::ITimerService {
public:
    struct Request {
        boost::intrusive_ptr<zel::events::Event> event;
        std::int32_t milliseconds;
        bool cyclic;
    };

    // Neither is owned.
    explicit ManualTimerService(ManualTimeStamps& clock, zel::events::IEventDispatcher* target = nullptr)
        : m_clock(clock), m_target(target)
    {
    }

    zel::time::ITimeStampProvider* getTimeStampProvider() const override { return &m_clock; }
    void scheduleTimer(const boost::intrusive_ptr<zel::events::Event>& event, std::int32_t milliseconds) override;
    void scheduleCyclicTimer(const boost::intrusive_ptr<zel::events::Event>& event,
                             std::int32_t milliseconds) override;
    void cancelTimer(const boost::intrusive_ptr<zel::events::Event>& event) noexcept override;
    void addTimeHandler(zel::time::ITimeEventHandler* handler) override { m_handlers.push_back(handler); }
    void removeTimeHandler(zel::time::ITimeEventHandler* handler) noexcept override;

    // Moves the clock on, firing what falls due on the way.
    void advance(std::uint64_t ms);

    const std::vector<Request>& scheduled() const { return m_scheduled; }
    const std::vector<boost::intrusive_ptr<zel::events::Event>>& cancelled() const { return m_cancelled; }
    const std::vector<boost::intrusive_ptr<zel::events::Event>>& fired() const { return m_fired; }
    // Whether a timer of that event object is pending.
    bool isPending(const zel::events::Event* event) const;

private:
    struct Pending {
        boost::intrusive_ptr<zel::events::Event> event;
        std::uint64_t due;
        std::int32_t period;
        std::uint64_t order;
    };

    void add(const boost::intrusive_ptr<zel::events::Event>& event, std::int32_t milliseconds, bool cyclic);

    ManualTimeStamps& m_clock;
    zel::events::IEventDispatcher* m_target;
    std::vector<zel::time::ITimeEventHandler*> m_handlers;
    std::vector<Pending> m_pending;
    std::uint64_t m_order = 0;
    std::vector<Request> m_scheduled;
    std::vector<boost::intrusive_ptr<zel::events::Event>> m_cancelled;
    std::vector<boost::intrusive_ptr<zel::events::Event>> m_fired;
};

} // namespace test
} // namespace rigc

#endif
