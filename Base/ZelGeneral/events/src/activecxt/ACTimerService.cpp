/*
 * Keeps the timers of a context and dispatches the event given for a timer when its expiry mail
 * arrives. Requests go through route, which handles them at once on the context's thread and
 * queues them from any other, so the lists of timers and filters need no lock of their own. Each
 * timer gets a number; the expiry mail carries it back, and expire uses it to find the entry and
 * its event. Expiries reported as lost are collected at each schedule and each expiry, so that
 * their single-shot entries do not pile up.
 */
#include "ZelGeneral/activecxt/ACTimerService.h"

#include <algorithm>

#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/IMailService.h"
#include "ZelGeneral/activecxt/RtcException.h"
#include "ZelGeneral/thread/IThread.h"
#include "ZelGeneral/timer/IZelTimer.h"
#include "ZelGeneral/timer/IZelTimerFactory.h"
#include "ZelGeneral/timer/LostTimerExpiries.h"

namespace zel::activecxt::detail {

using zel::events::Event;

ACTimerService::ACTimerService(zel::mail::IMailService* mailService, zel::events::IEventService* eventService,
                               zel::time::ITimeStampProvider* timeStampProvider, zel::memory::IMemoryPool* eventPool,
                               zel::thread::IZelTimerFactory* timerFactory, const ProcessIdent& receiver)
    : m_mailService(mailService),
      m_eventService(eventService),
      m_timeStampProvider(timeStampProvider),
      m_eventPool(eventPool),
      m_timerFactory(timerFactory),
      m_receiver(receiver),
      m_timers(),
      m_handlerFilters(),
      m_nextTimerNumber(kFirstTimerNumber),
      m_timerMailHandler(*this)
{
    zel::assert::assertNotNull(mailService, "mailService", __FILE__, __LINE__);
    zel::assert::assertNotNull(eventService, "eventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(timerFactory, "timerFactory", __FILE__, __LINE__);
    // Watching begins before any timer can exist for this receiver, and the destructor ends it
    // only after the timers have been stopped.
    zel::thread::LostTimerExpiries::instance().watch(m_receiver);
    m_mailService->addMailHandler(&m_timerMailHandler);
    m_eventService->addEventHandler(this);
}

ACTimerService::~ACTimerService()
{
    m_mailService->removeMailHandler(&m_timerMailHandler);
    m_eventService->removeEventHandler(this);
    // The event service has plain pointers to the filters, so all are unregistered before clear
    // releases them.
    for (const auto& filter : m_handlerFilters) {
        m_eventService->removeEventHandler(filter.get());
    }
    m_handlerFilters.clear();
    for (const TimerEntry& entry : m_timers) {
        // Each stop has its own try, so that one failure neither keeps the remaining timers
        // running nor leaves the destructor as an exception.
        try {
            entry.timer->stop();
        } catch (...) {
            // A stop that fails leaves a late expiry, which no handler of ours takes any more.
        }
    }
    m_timers.clear();
    zel::thread::LostTimerExpiries::instance().unwatch(m_receiver);
}

bool ACTimerService::onContextThread() const
{
    return m_eventService->isOwnThread();
}

// On the context's thread the request is handled before route returns, without a queue or an
// allocation. From another thread a copy from the event pool is queued, since the caller's request
// is a temporary that is gone after the call. With wait the caller also blocks until the queued
// copy has been dealt with, and an exception from that wait passes through.
template <class Request>
void ACTimerService::route(const Request& request, bool wait)
{
    if (onContextThread()) {
        handle(request);
        return;
    }
    const boost::intrusive_ptr<Event> queued(new (m_eventPool) Request(request));
    if (wait) {
        m_eventService->dispatchAndWait(queued);
    } else {
        m_eventService->dispatch(queued);
    }
}

void ACTimerService::scheduleTimer(const boost::intrusive_ptr<Event>& event, std::int32_t milliseconds)
{
    zel::assert::assertNotNull(event.get(), "event", __FILE__, __LINE__);
    route(ScheduleTimerEvent(event, milliseconds, false), false);
}

void ACTimerService::scheduleCyclicTimer(const boost::intrusive_ptr<Event>& event, std::int32_t milliseconds)
{
    zel::assert::assertNotNull(event.get(), "event", __FILE__, __LINE__);
    route(ScheduleTimerEvent(event, milliseconds, true), false);
}

void ACTimerService::cancelTimer(const boost::intrusive_ptr<Event>& event) noexcept
{
    route(CancelTimerEvent(event), false);
}

void ACTimerService::addTimeHandler(zel::time::ITimeEventHandler* handler)
{
    route(AddTimeHandlerEvent(handler), false);
}

void ACTimerService::removeTimeHandler(zel::time::ITimeEventHandler* handler) noexcept
{
    try {
        // The one request that waits: on a normal return the filter is out of the event service,
        // so the caller can go on to delete the handler. Merely queued, the removal could still
        // stand behind time events for it.
        route(RemoveTimeHandlerEvent(handler), true);
    } catch (const zel::events::RtcException&) {
        // Only from another thread, when the context stopped before it came
        // to the removal: it never hands the handler a time event again.
    }
}

// The numbers run from kFirstTimerNumber to one below kTimerNumberLimit and then start again; the
// limit itself is never given out.
std::int32_t ACTimerService::nextTimerNumber()
{
    if (m_nextTimerNumber == kTimerNumberLimit) {
        m_nextTimerNumber = kFirstTimerNumber;
    }
    return m_nextTimerNumber++;
}

// A single-shot entry normally leaves m_timers when its expiry mail arrives. If that expiry was
// lost, the entry would keep its timer and event until cancelled, so it is dropped here; its event
// is not dispatched. A number without a matching entry is ignored.
void ACTimerService::forgetLostSingleShots()
{
    for (const std::int32_t number : zel::thread::LostTimerExpiries::instance().take(m_receiver)) {
        // A cyclic timer comes again; a single-shot one never would.
        const auto found = std::find_if(m_timers.begin(), m_timers.end(), [&](const TimerEntry& entry) {
            return entry.timer->getId() == number && !entry.timer->isContinuous();
        });
        if (found != m_timers.end()) {
            m_timers.erase(found);
        }
    }
}

void ACTimerService::handle(const ScheduleTimerEvent& event)
{
    forgetLostSingleShots();
    const std::int32_t number = nextTimerNumber();
    std::shared_ptr<zel::thread::IZelTimer> timer = m_timerFactory->create(m_receiver, event.isCyclic(), number);
    // A negative time becomes 0. Cast directly, -5 would turn into 4294967291 ms, a wait of about
    // 49 days.
    timer->setPeriod(static_cast<std::uint32_t>(std::max<std::int32_t>(event.getTime(), 0)));
    // Stored before the start, so that a running timer always has an entry that expire and
    // cancelTimer can find.
    m_timers.push_back(TimerEntry{event.getEvent(), timer});
    timer->start();
}

void ACTimerService::handle(const CancelTimerEvent& event)
{
    // Compares the pointers, not the contents: the caller must pass the very event object it
    // scheduled. If that object was scheduled twice, one cancel stops the earlier entry only.
    const auto found = std::find_if(m_timers.begin(), m_timers.end(),
                                    [&](const TimerEntry& entry) { return entry.event == event.getEvent(); });
    if (found == m_timers.end()) {
        return;
    }
    found->timer->stop();
    // An expiry mail already on its way finds no entry after this, and expire drops it.
    m_timers.erase(found);
}

void ACTimerService::handle(const AddTimeHandlerEvent& event)
{
    auto filter = std::make_shared<TimeHandlerFilter>(event.getHandler());
    // This list owns the filter; the event service gets only its address, so removal must
    // unregister the filter before erasing it.
    m_handlerFilters.push_back(filter);
    m_eventService->addEventHandler(filter.get());
}

void ACTimerService::handle(const RemoveTimeHandlerEvent& event)
{
    const auto found =
        std::find_if(m_handlerFilters.begin(), m_handlerFilters.end(),
                     [&](const std::shared_ptr<TimeHandlerFilter>& f) { return f->getTarget() == event.getHandler(); });
    if (found == m_handlerFilters.end()) {
        return;
    }
    m_eventService->removeEventHandler(found->get());
    m_handlerFilters.erase(found);
}

void ACTimerService::expire(const TimerMailEvent& event)
{
    forgetLostSingleShots();
    const std::int32_t number = static_cast<std::int32_t>(event.getMessage().getTimerId());
    const auto found = std::find_if(m_timers.begin(), m_timers.end(),
                                    [&](const TimerEntry& entry) { return entry.timer->getId() == number; });
    // The timer was cancelled or forgotten while its mail was under way.
    if (found == m_timers.end()) {
        return;
    }
    // A reference of its own, because the erase below destroys the entry that holds the event. A
    // cyclic timer keeps its entry and dispatches the same event object at every expiry.
    const boost::intrusive_ptr<Event> expired = found->event;
    if (!found->timer->isContinuous()) {
        m_timers.erase(found);
    }
    m_eventService->dispatch(expired);
}

} // namespace zel::activecxt::detail
