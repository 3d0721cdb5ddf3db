// zel::activecxt::detail::ACEventServiceImpl: the event service of an active
// context. It queues events from any thread in its EventProcessor and
// delivers them, on the context's thread, when the run loop calls
// processEvents. A dispatch from another thread wakes the context with one
// wake-up mail (InvocationMessage) through the context's post office, which
// keeps at most one of them pending. Handler additions and removals from
// other threads are queued as events of priority 5; a removal and
// dispatchAndWait block their caller until the context has handled them.
// When the context stops for good (takeOverFromStoppedThread, or the
// service's end) every caller still waiting is released: a removal returns,
// as the context never delivers to the handler again, and dispatchAndWait
// throws RtcException, as its event was never delivered; so do later
// dispatchAndWait calls from other threads.
// A CommandEvent runs its command on the context's thread.
//
// An exception that escapes a handler during processEvents is reported -
// printed as "Uncaught exception '<type>': <what>", written to the error
// datapoint and delivered at once to the context's handlers as an
// UncaughtExceptionEvent - and then passed on to the run loop. The event
// that failed is not offered again. The error datapoint is a string log
// datapoint "<thread name>/ACEventServiceImpl" that the service asks of the
// datapoint server it is given (the process-wide one) and adds to the
// event log group while it lives.
//
// Subscriptions and publications go to the event registry the service is
// given (the process-wide one).
#ifndef ZELGENERAL_ACTIVECXT_ACEVENTSERVICEIMPL_H
#define ZELGENERAL_ACTIVECXT_ACEVENTSERVICEIMPL_H

#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "ZelGeneral/activecxt/EventProcessor.h"
#include "ZelGeneral/activecxt/IACEventProcessor.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/InvocationMessage.h"
#include "ZelGeneral/thread/IThread.h"

namespace zel {
namespace thread {
class IOsEvent;
class IOsEventPool;
}
namespace mail {
class IMailSenderOffice;
}
namespace datapoint {
class IDatapointServer;
class IGroup;
class StringDatapoint;
} // namespace datapoint
namespace activecxt::detail {

class ACEventServiceImpl : public zel::events::IEventService, public IACEventProcessor {
public:
    // None is owned. A null registry stands for the process-wide one; none
    // of the others may be null (AssertNotNullFailure naming "pThread",
    // "pMailSendeOffice", "pOsEventPool", "pDpServer", "pEventLogGroup").
    // The datapoint server must serve string log datapoints.
    ACEventServiceImpl(zel::thread::IThread* pThread, zel::mail::IMailSenderOffice* pMailSenderOffice,
                       zel::thread::IOsEventPool* pOsEventPool, zel::datapoint::IDatapointServer* pDpServer,
                       zel::events::IEventRegistry* pEventRegistry, zel::datapoint::IGroup* pEventLogGroup);
    ~ACEventServiceImpl() override;
    ACEventServiceImpl(const ACEventServiceImpl&) = delete;
    ACEventServiceImpl& operator=(const ACEventServiceImpl&) = delete;

    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override;
    void dispatchPair(const boost::intrusive_ptr<zel::events::Event>& first,
                      const boost::intrusive_ptr<zel::events::Event>& second) override;
    zel::thread::IThread* getThread() const override { return m_thread; }
    bool isOwnThread() const override { return onOwnThread(); }
    void dispatchAndWait(const boost::intrusive_ptr<zel::events::Event>& event) override;
    void addEventHandler(zel::events::IEventHandler* h) override;
    void removeEventHandler(zel::events::IEventHandler* h) noexcept override;
    void processEvents() override;
    zel::events::IEventRegistry* getEventRegistry() const override { return m_eventRegistry; }

    // Called once the context's thread has left its run loop for good: from
    // then on the calling thread owns the service, so that the context's
    // services can unregister while they are destroyed. The callers of
    // other threads still waiting are released, and it returns once they
    // have left the service.
    void takeOverFromStoppedThread();
    // Called by the run loop on the context's thread before it handles
    // anything: the own-thread test then compares thread ids instead of
    // asking the thread.
    void bindToCurrentThread() { m_boundThread.store(std::this_thread::get_id()); }

private:
    class InternalEventHandler;
    class WaiterRegistration;

    // A caller of another thread that waits for its marker.
    struct Waiter {
        zel::thread::IOsEvent* osEvent;
        bool delivered;
        bool released;
    };

    bool onOwnThread() const
    {
        if (m_ownerStopped.load()) {
            return true;
        }
        const std::thread::id bound = m_boundThread.load();
        return bound != std::thread::id() ? bound == std::this_thread::get_id() : m_thread->isCurrentThread();
    }
    void wakeUp();
    void report(const std::string& text);
    // From another thread: queues the event with its marker and waits. True
    // once the marker has been handled; false when the context stopped
    // before.
    bool awaitDelivery(const boost::intrusive_ptr<zel::events::Event>& event);
    // On the context's thread, for the marker with this OS event.
    void markDelivered(zel::thread::IOsEvent& osEvent);
    void releaseWaiters();

    zel::thread::IThread* m_thread;
    EventProcessor m_processor;
    zel::mail::IMailSenderOffice* m_office;
    zel::thread::IOsEventPool* m_osEventPool;
    zel::events::IEventRegistry* m_eventRegistry;
    zel::datapoint::IGroup* m_eventLogGroup;
    InvocationMessage m_invocation;
    std::unique_ptr<InternalEventHandler> m_internalHandler;
    zel::datapoint::StringDatapoint* m_errorDatapoint;
    std::atomic<bool> m_ownerStopped;
    std::atomic<std::thread::id> m_boundThread;
    std::mutex m_waitersMutex;
    std::condition_variable m_waitersGone;
    std::list<Waiter*> m_waiters;
    bool m_waitersReleased;
};

} // namespace activecxt::detail
} // namespace zel

#endif
