// zel::activecxt::detail::ACTimerService: the timer service of an active
// context. It does not measure time: each timer is a timer of the shared
// timer scheduler addressed to the context's process, so an expiry arrives
// as a timer mail in the context's mailbox; the service, on the context's
// thread, looks the timer number up and dispatches the stored event through
// the context's event service. All bookkeeping runs on the context's
// thread; calls from other threads are queued there as request events
// allocated from the context's pool.
//
// Timer numbers run from -2147483648 up to -100001 and start again; a timer
// whose mail arrives after it was cancelled dispatches nothing. A negative
// time is taken as 0 (due at once). Destroying the service stops its
// timers. A single-shot timer whose expiry was lost (the context's mailbox
// was full) dispatches nothing; it is forgotten at the service's next timer
// mail or scheduled timer (LostTimerExpiries).
#ifndef ZELGENERAL_ACTIVECXT_ACTIMERSERVICE_H
#define ZELGENERAL_ACTIVECXT_ACTIMERSERVICE_H

#include <cstdint>
#include <memory>
#include <vector>

#include <boost/mpl/vector.hpp>

#include "ZelBasic/IMemoryPool.h"
#include "ZelGeneral/activecxt/EventHandlerFilter.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/activecxt/TimerRequestEvents.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/SingleMailHandler.h"
#include "ZelGeneral/event/ZelMailEvent.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/timer/ZelTimerMail.h"

namespace zel {
namespace events {
class IEventService;
}
namespace mail {
class IMailService;
}
namespace thread {
class IZelTimer;
class IZelTimerFactory;
} // namespace thread
namespace activecxt::detail {

using TimerMailEvent = zel::mail::ZelMailEvent<ZelTimerMail, ZelTimerMail::kMessageId>;

class ACTimerService
    : public zel::time::ITimerService,
      public zel::events::EventHandler<
          boost::mpl::vector<ScheduleTimerEvent, CancelTimerEvent, AddTimeHandlerEvent, RemoveTimeHandlerEvent>> {
public:
    static constexpr std::int32_t kFirstTimerNumber = -2147483647 - 1;
    static constexpr std::int32_t kTimerNumberLimit = -100000;

    // None is owned; the pool may be null (the events' default pool).
    // Registers with the mail service (timer mails) and the event service
    // (requests).
    ACTimerService(zel::mail::IMailService* mailService, zel::events::IEventService* eventService,
                   zel::time::ITimeStampProvider* timeStampProvider, zel::memory::IMemoryPool* eventPool,
                   zel::thread::IZelTimerFactory* timerFactory, const ProcessIdent& receiver);
    ~ACTimerService() override;
    ACTimerService(const ACTimerService&) = delete;
    ACTimerService& operator=(const ACTimerService&) = delete;

    zel::time::ITimeStampProvider* getTimeStampProvider() const override { return m_timeStampProvider; }
    void scheduleTimer(const boost::intrusive_ptr<zel::events::Event>& event, std::int32_t milliseconds) override;
    void scheduleCyclicTimer(const boost::intrusive_ptr<zel::events::Event>& event,
                             std::int32_t milliseconds) override;
    void cancelTimer(const boost::intrusive_ptr<zel::events::Event>& event) noexcept override;
    void addTimeHandler(zel::time::ITimeEventHandler* handler) override;
    void removeTimeHandler(zel::time::ITimeEventHandler* handler) noexcept override;

    using EventHandler::handle;
    void handle(const ScheduleTimerEvent& event) override;
    void handle(const CancelTimerEvent& event) override;
    void handle(const AddTimeHandlerEvent& event) override;
    void handle(const RemoveTimeHandlerEvent& event) override;

private:
    using TimeHandlerFilter = zel::events::EventHandlerFilter<zel::time::ITimeEventHandler, zel::time::TimeEvent>;

    struct TimerEntry {
        boost::intrusive_ptr<zel::events::Event> event;
        std::shared_ptr<zel::thread::IZelTimer> timer;
    };

    class TimerMailHandler : public zel::mail::SingleMailHandler<TimerMailEvent> {
    public:
        explicit TimerMailHandler(ACTimerService& service) : m_service(service) {}
        void handle(const TimerMailEvent& event) override { m_service.expire(event); }

    private:
        ACTimerService& m_service;
    };

    bool onContextThread() const;
    // On the context's thread at once, else queued (waiting for it when
    // wait is set).
    template <class Request>
    void route(const Request& request, bool wait);
    void expire(const TimerMailEvent& event);
    // Drops the single-shot timers whose expiry no mailbox took; their mail
    // never comes.
    void forgetLostSingleShots();
    std::int32_t nextTimerNumber();

    zel::mail::IMailService* m_mailService;
    zel::events::IEventService* m_eventService;
    zel::time::ITimeStampProvider* m_timeStampProvider;
    zel::memory::IMemoryPool* m_eventPool;
    zel::thread::IZelTimerFactory* m_timerFactory;
    ProcessIdent m_receiver;
    std::vector<TimerEntry> m_timers;
    std::vector<std::shared_ptr<TimeHandlerFilter>> m_handlerFilters;
    std::int32_t m_nextTimerNumber;
    TimerMailHandler m_timerMailHandler;
};

} // namespace activecxt::detail
} // namespace zel

#endif
