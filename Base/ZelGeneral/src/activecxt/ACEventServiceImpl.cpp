#include "ZelGeneral/activecxt/ACEventServiceImpl.h"

#include <exception>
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
#include "ZelGeneral/mail/IPostOffice.h"
#include "ZelGeneral/activecxt/RtcException.h"
#include "ZelGeneral/command/CommandEvent.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/thread/IThread.h"

namespace zel {
namespace activecxt {
namespace detail {

using zel::events::Event;
using zel::events::IEventHandler;

class ACEventServiceImpl::InternalEventHandler
    : public zel::events::EventHandler<
          boost::mpl::vector<zel::events::CommandEvent, DispatchAndWaitEvent, AddEventHandler, RemoveEventHandler>> {
public:
    explicit InternalEventHandler(EventProcessor& processor) : m_processor(processor) {}

    using EventHandler::handle;
    void handle(const zel::events::CommandEvent& event) override { event.executeCommand(); }
    void handle(const DispatchAndWaitEvent& event) override { event.getOsEvent().set(); }
    void handle(const AddEventHandler& event) override { m_processor.addHandler(event.getHandler()); }
    void handle(const RemoveEventHandler& event) override { m_processor.removeHandler(event.getHandler()); }

private:
    EventProcessor& m_processor;
};

namespace {

std::string errorDatapointName(zel::thread::IThread* thread)
{
    return std::string(thread != nullptr ? thread->getName().c_str() : "") + "/ACEventServiceImpl";
}

const zel::exception::BaseException& unknownException()
{
    static const zel::exception::BaseException exception(__FILE__, __LINE__, "Unknown exception in processEvents().");
    return exception;
}

} // namespace

ACEventServiceImpl::ACEventServiceImpl(zel::thread::IThread* pThread, zel::mail::IMailSenderOffice* pMailSenderOffice,
                                       zel::thread::IOsEventPool* pOsEventPool, IStateLogGroup* pEventLogGroup)
    : m_thread(pThread),
      m_processor(),
      m_office(pMailSenderOffice),
      m_osEventPool(pOsEventPool),
      m_eventLogGroup(pEventLogGroup),
      m_invocation(),
      m_internalHandler(),
      m_errorDatapoint(errorDatapointName(pThread)),
      m_ownerStopped(false),
      m_boundThread(std::thread::id())
{
    zel::assert::assertNotNull(pThread, "pThread", __FILE__, __LINE__);
    zel::assert::assertNotNull(pMailSenderOffice, "pMailSenderOffice", __FILE__, __LINE__);
    zel::assert::assertNotNull(pOsEventPool, "pOsEventPool", __FILE__, __LINE__);
    zel::assert::assertNotNull(pEventLogGroup, "pEventLogGroup", __FILE__, __LINE__);
    m_internalHandler.reset(new InternalEventHandler(m_processor));
    m_eventLogGroup->add(m_errorDatapoint);
    m_processor.addHandler(m_internalHandler.get());
}

ACEventServiceImpl::~ACEventServiceImpl()
{
    try {
        m_processor.removeHandler(m_internalHandler.get());
        m_eventLogGroup->remove(m_errorDatapoint);
    } catch (...) {
    }
}

void ACEventServiceImpl::wakeUp()
{
    m_office->trySendUrgent(m_invocation);
}

void ACEventServiceImpl::dispatch(const boost::intrusive_ptr<Event>& event)
{
    zel::assert::assertNotNull(event.get(), "event", __FILE__, __LINE__);
    zel::util::AnyMap& metaData = event->getMetaData();
    if (!metaData.contains<zel::events::TimeStampEntry>(zel::events::TimeStampKey)) {
        metaData.set<zel::events::TimeStampEntry>(zel::events::TimeStampKey,
                                                  zel::time::PerformanceCounter::instance().now());
    }
    m_processor.push(event);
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
        report(std::string("Uncaught exception '") + zel::util::TypeInfo(typeid(unknownException())).readableName() +
               "': " + unknownException().what());
        throw zel::exception::BaseException(unknownException());
    }
}

void ACEventServiceImpl::report(const std::string& text)
{
    printHook("%s", text.c_str());
    m_errorDatapoint.setValue(text);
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
    zel::thread::IOsEventPool* const pool = m_osEventPool;
    const std::shared_ptr<zel::thread::IOsEvent> osEvent(pool->checkOut(),
                                                         [pool](zel::thread::IOsEvent* e) { pool->checkIn(e); });
    osEvent->reset();
    boost::intrusive_ptr<Event> marker(new DispatchAndWaitEvent(event->getPriority(), osEvent));
    m_processor.push(event, marker);
    marker.reset();
    wakeUp();
    osEvent->wait();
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

void ACEventServiceImpl::removeEventHandler(IEventHandler* h)
{
    if (onOwnThread()) {
        m_processor.removeHandler(h);
        return;
    }
    dispatchAndWait(boost::intrusive_ptr<Event>(new RemoveEventHandler(h)));
}

} // namespace detail
} // namespace activecxt
} // namespace zel
