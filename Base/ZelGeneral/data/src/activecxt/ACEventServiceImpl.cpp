#include "ZelGeneral/activecxt/ACEventServiceImpl.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>

#include <boost/mpl/vector.hpp>

#include "Hw/OsEventPool.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/BaseException.h"
#include "ZelBasic/PerformanceCounter.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/TypeInfo.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/activecxt/ACEventServiceEvents.h"
#include "ZelGeneral/activecxt/RtcException.h"
#include "ZelGeneral/command/CommandEvent.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"
#include "ZelGeneral/datapoint/IGroup.h"
#include "ZelGeneral/datapoint/LogDatapointConfig.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/mail/IPostOffice.h"
#include "ZelGeneral/thread/IThread.h"

namespace zel::activecxt::detail {

using zel::events::Event;
using zel::events::IEventHandler;

class ACEventServiceImpl::InternalEventHandler
    : public zel::events::EventHandler<
          boost::mpl::vector<zel::events::CommandEvent, DispatchAndWaitEvent, AddEventHandler, RemoveEventHandler>> {
public:
    InternalEventHandler(ACEventServiceImpl& service, EventProcessor& processor)
        : m_service(service), m_processor(processor)
    {
    }

    using EventHandler::handle;
    void handle(const zel::events::CommandEvent& event) override { event.executeCommand(); }
    void handle(const DispatchAndWaitEvent& event) override { m_service.markDelivered(event.getOsEvent()); }
    void handle(const AddEventHandler& event) override { m_processor.addHandler(event.getHandler()); }
    void handle(const RemoveEventHandler& event) override { m_processor.removeHandler(event.getHandler()); }

private:
    ACEventServiceImpl& m_service;
    EventProcessor& m_processor;
};

// Keeps a waiter in the list while its caller waits, and tells the thread
// that releases the waiters when it has gone.
class ACEventServiceImpl::WaiterRegistration {
public:
    WaiterRegistration(ACEventServiceImpl& service, Waiter& waiter) : m_service(service), m_waiter(waiter)
    {
        m_service.m_waiters.push_back(&m_waiter);
    }
    ~WaiterRegistration()
    {
        std::lock_guard<std::mutex> lock(m_service.m_waitersMutex);
        m_service.m_waiters.remove(&m_waiter);
        m_service.m_waitersGone.notify_all();
    }
    WaiterRegistration(const WaiterRegistration&) = delete;
    WaiterRegistration& operator=(const WaiterRegistration&) = delete;

private:
    ACEventServiceImpl& m_service;
    Waiter& m_waiter;
};

namespace {

ZelString errorDatapointName(const zel::thread::IThread& thread)
{
    ZelString name(thread.getName());
    name += "/ACEventServiceImpl";
    return name;
}

const zel::exception::BaseException& unknownException()
{
    static const zel::exception::BaseException exception(__FILE__, __LINE__, "Unknown exception in processEvents().");
    return exception;
}

// One event may be dispatched to several contexts from several threads at
// once; its first dispatch writes the time stamp under a lock, before any
// context can see the event. The lock is one of a few picked by the event's
// address, each on a cache line of its own: threads that dispatch different
// events rarely meet, and no lock shares its line with data that other
// threads write. Never destroyed: contexts may dispatch until the very end.
struct alignas(64) StampLock {
    std::mutex mutex;
};

constexpr std::size_t kStampLocks = 16;

std::mutex& stampMutex(const Event& event)
{
    static StampLock* const locks = new StampLock[kStampLocks];
    const auto address = reinterpret_cast<std::uintptr_t>(&event);
    return locks[(address / 64) % kStampLocks].mutex;
}

// A shared instance goes to every context at once and is never written.
void stampFirstDispatch(Event& event)
{
    if (event.isSharedInstance()) {
        return;
    }
    const std::lock_guard<std::mutex> lock(stampMutex(event));
    zel::util::AnyMap& metaData = event.getMetaData();
    if (!metaData.contains<zel::events::TimeStampEntry>(zel::events::TimeStampKey)) {
        metaData.set<zel::events::TimeStampEntry>(zel::events::TimeStampKey,
                                                  zel::time::PerformanceCounter::instance().now());
    }
}

} // namespace

ACEventServiceImpl::ACEventServiceImpl(zel::thread::IThread* pThread, zel::mail::IMailSenderOffice* pMailSenderOffice,
                                       zel::thread::IOsEventPool* pOsEventPool,
                                       zel::datapoint::IDatapointServer* pDpServer,
                                       zel::events::IEventRegistry* pEventRegistry,
                                       zel::datapoint::IGroup* pEventLogGroup)
    : m_thread(pThread),
      m_processor(),
      m_office(pMailSenderOffice),
      m_osEventPool(pOsEventPool),
      m_eventRegistry(pEventRegistry != nullptr ? pEventRegistry : zel::events::SystemEventRegistry::instance()),
      m_eventLogGroup(pEventLogGroup),
      m_invocation(),
      m_internalHandler(),
      m_errorDatapoint(nullptr),
      m_ownerStopped(false),
      m_boundThread(std::thread::id()),
      m_waitersMutex(),
      m_waitersGone(),
      m_waiters(),
      m_waitersReleased(false)
{
    zel::assert::assertNotNull(pThread, "pThread", __FILE__, __LINE__);
    zel::assert::assertNotNull(pMailSenderOffice, "pMailSendeOffice", __FILE__, __LINE__);
    zel::assert::assertNotNull(pOsEventPool, "pOsEventPool", __FILE__, __LINE__);
    zel::assert::assertNotNull(pDpServer, "pDpServer", __FILE__, __LINE__);
    zel::assert::assertNotNull(pEventLogGroup, "pEventLogGroup", __FILE__, __LINE__);
    m_errorDatapoint = &pDpServer->getStringDatapoint(zel::log::LogDatapointConfig(errorDatapointName(*pThread)));
    m_internalHandler.reset(new InternalEventHandler(*this, m_processor));
    m_eventLogGroup->add(m_errorDatapoint);
    m_processor.addHandler(m_internalHandler.get());
}

ACEventServiceImpl::~ACEventServiceImpl()
{
    // A context that never ran its loop has not handed the service over;
    // its waiters are released here, before the queue with their markers
    // goes.
    releaseWaiters();
    m_processor.removeHandler(m_internalHandler.get());
    try {
        m_eventLogGroup->remove(m_errorDatapoint);
    } catch (...) {
        // The group's samplers are not ours: a failed removal leaves the server's datapoint listed.
    }
}

void ACEventServiceImpl::takeOverFromStoppedThread()
{
    m_ownerStopped.store(true);
    releaseWaiters();
}

void ACEventServiceImpl::releaseWaiters()
{
    std::unique_lock<std::mutex> lock(m_waitersMutex);
    m_waitersReleased = true;
    for (Waiter* waiter : m_waiters) {
        if (!waiter->delivered) {
            waiter->released = true;
            waiter->osEvent->set();
        }
    }
    // The waiters still use the list and its lock on their way out.
    m_waitersGone.wait(lock, [this] { return m_waiters.empty(); });
}

void ACEventServiceImpl::markDelivered(zel::thread::IOsEvent& osEvent)
{
    std::lock_guard<std::mutex> lock(m_waitersMutex);
    for (Waiter* waiter : m_waiters) {
        if (waiter->osEvent == &osEvent) {
            waiter->delivered = true;
        }
    }
    osEvent.set();
}

void ACEventServiceImpl::wakeUp()
{
    m_office->trySendUrgent(m_invocation);
}

void ACEventServiceImpl::dispatch(const boost::intrusive_ptr<Event>& event)
{
    zel::assert::assertNotNull(event.get(), "event", __FILE__, __LINE__);
    stampFirstDispatch(*event);
    m_processor.push(event);
    if (!onOwnThread()) {
        wakeUp();
    }
}

void ACEventServiceImpl::dispatchPair(const boost::intrusive_ptr<Event>& first,
                                      const boost::intrusive_ptr<Event>& second)
{
    zel::assert::assertNotNull(first.get(), "event", __FILE__, __LINE__);
    zel::assert::assertNotNull(second.get(), "event", __FILE__, __LINE__);
    stampFirstDispatch(*first);
    stampFirstDispatch(*second);
    m_processor.push(first, second);
    if (!onOwnThread()) {
        wakeUp();
    }
}

void ACEventServiceImpl::processEvents()
{
    if (!onOwnThread()) {
        wakeUp();
        return;
    }
    try {
        m_processor.processAll(false);
    } catch (const std::exception& e) {
        report(std::string("Uncaught exception '") + zel::util::TypeInfo(typeid(e)).readableName() + "': " +
               e.what());
        throw;
    } catch (...) {
        const zel::exception::BaseException& unknown = unknownException();
        report(std::string("Uncaught exception '") + zel::util::TypeInfo(typeid(unknown)).readableName() +
               "': " + unknown.what());
        throw zel::exception::BaseException(unknown);
    }
}

void ACEventServiceImpl::report(const std::string& text)
{
    printHook("%s", text.c_str());
    m_errorDatapoint->set(ZelString(text.c_str()));
    const boost::intrusive_ptr<Event> event(new zel::events::UncaughtExceptionEvent(text));
    m_processor.processNow(*event);
}

void ACEventServiceImpl::dispatchAndWait(const boost::intrusive_ptr<Event>& event)
{
    zel::assert::assertNotNull(event.get(), "event", __FILE__, __LINE__);
    if (onOwnThread()) {
        if (m_processor.isProcessing()) {
            throw zel::events::RtcException(__FILE__, __LINE__, event);
        }
        m_processor.push(event);
        processEvents();
        return;
    }
    if (!awaitDelivery(event)) {
        // The context stopped before it came to the event: it never will.
        throw zel::events::RtcException(__FILE__, __LINE__, event);
    }
}

bool ACEventServiceImpl::awaitDelivery(const boost::intrusive_ptr<Event>& event)
{
    std::unique_lock<std::mutex> lock(m_waitersMutex);
    if (m_waitersReleased) {
        return false;
    }
    // Taken and registered under one hold of the lock: a release that comes
    // meanwhile finds the waiter, and waits for it to leave.
    zel::thread::IOsEventPool* const pool = m_osEventPool;
    const std::shared_ptr<zel::thread::IOsEvent> osEvent(pool->checkOut(),
                                                         [pool](zel::thread::IOsEvent* e) { pool->checkIn(e); });
    osEvent->reset();
    Waiter waiter{osEvent.get(), false, false};
    const WaiterRegistration registration(*this, waiter);
    lock.unlock();
    boost::intrusive_ptr<Event> marker(new DispatchAndWaitEvent(event->getPriority(), osEvent));
    m_processor.push(event, marker);
    marker.reset();
    wakeUp();
    osEvent->wait();
    lock.lock();
    const bool delivered = waiter.delivered || !waiter.released;
    lock.unlock();
    return delivered;
}

void ACEventServiceImpl::addEventHandler(IEventHandler* h)
{
    if (onOwnThread()) {
        m_processor.addHandler(h);
        return;
    }
    zel::assert::assertNotNull(h, "h", __FILE__, __LINE__);
    dispatch(boost::intrusive_ptr<Event>(new AddEventHandler(h)));
}

void ACEventServiceImpl::removeEventHandler(IEventHandler* h) noexcept
{
    if (onOwnThread()) {
        m_processor.removeHandler(h);
        return;
    }
    // Released without delivery, the context has stopped and never hands
    // the handler anything again: that is removal enough.
    awaitDelivery(boost::intrusive_ptr<Event>(new RemoveEventHandler(h)));
}

} // namespace zel::activecxt::detail
