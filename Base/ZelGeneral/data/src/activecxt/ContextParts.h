// Pieces that both kinds of active context build or run the same way: the
// context's own memory pool, its services on its thread, and the guard
// around one step of its loop or sync hook.
#ifndef ZELGENERAL_SRC_ACTIVECXT_CONTEXTPARTS_H
#define ZELGENERAL_SRC_ACTIVECXT_CONTEXTPARTS_H

#include <exception>
#include <memory>
#include <string>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/IMemoryPool.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/activecxt/ACEventServiceImpl.h"
#include "ZelGeneral/activecxt/ACEventServiceProxy.h"
#include "ZelGeneral/activecxt/ACMailService.h"
#include "ZelGeneral/activecxt/ACMessageService.h"
#include "ZelGeneral/activecxt/ACTimerService.h"
#include "ZelGeneral/activecxt/InvocationMessageFilter.h"
#include "ZelGeneral/datapoint/ACDatapointServer.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel {
namespace mail {
class IPostOffice;
}
namespace events {
class IEventDispatcher;
}
namespace thread {
class IThread;
class IZelTimerFactory;
}
namespace datapoint {
class IGroup;
class StringDatapoint;
} // namespace datapoint
namespace activecxt::detail {

// A pool of 4096-byte blocks of the context's own.
std::shared_ptr<zel::memory::IMemoryPool> makeContextPool();

// The services of a context on its thread, built and released the same
// way by both kinds of context:
// the event service (through a filter of invocation messages over the
// thread's office, with the process-wide OS event pool, datapoint server
// and event registry; its error datapoint joins the event log group),
// registered under the ident while it lives; the mail service (with the
// process-wide mail event factory, knowing the timer mails and the
// database's change mails), the timer service (from the timer factory, the
// process-wide one when null), the message service and the datapoint
// server; and the context's state text, a string log datapoint named after
// the thread and added to the group. Destroyed once the thread runs no
// step of the context any more: the event service takes over what the
// thread left, the registration and the state datapoint go, then the
// services, the last built first.
class ContextServices {
public:
    ContextServices(zel::thread::IThread& thread, zel::mail::IPostOffice& office, const ProcessIdent& ident,
                    std::shared_ptr<zel::memory::IMemoryPool> memoryPool, zel::datapoint::IGroup* eventLogGroup,
                    zel::thread::IZelTimerFactory* timerFactory);
    ~ContextServices();
    ContextServices(const ContextServices&) = delete;
    ContextServices& operator=(const ContextServices&) = delete;

    ACEventServiceImpl& getEventServiceImpl() const { return *m_eventServiceImpl; }
    ACEventServiceProxy* getEventService() const { return m_eventService.get(); }
    ACMailService* getMailService() const { return m_mailService.get(); }
    ACTimerService* getTimerService() const { return m_timerService.get(); }
    ACMessageService* getMessageService() const { return m_messageService.get(); }
    zel::datapoint::ACDatapointServer* getDatapointServer() const { return m_datapointServer.get(); }
    InvocationMessageFilter& getFilter() const { return *m_filter; }

    // Sets the state text "Started" and queues a
    // ThisActiveContextStartedEvent.
    void markStarted();
    // The state text last written.
    std::string getStateText() const;

private:
    // The entry of the event service in the process's
    // EventDispatcherRegistry, from construction until withdraw or the end.
    class DispatcherRegistration {
    public:
        DispatcherRegistration(zel::events::IEventDispatcher* dispatcher, const ProcessIdent& ident);
        ~DispatcherRegistration();
        DispatcherRegistration(const DispatcherRegistration&) = delete;
        DispatcherRegistration& operator=(const DispatcherRegistration&) = delete;

        void withdraw();

    private:
        zel::events::IEventDispatcher* m_dispatcher;
        ProcessIdent m_ident;
    };

    std::shared_ptr<zel::memory::IMemoryPool> m_memoryPool;
    std::shared_ptr<InvocationMessageFilter> m_filter;
    std::unique_ptr<ACEventServiceImpl> m_eventServiceImpl;
    std::shared_ptr<ACEventServiceProxy> m_eventService;
    DispatcherRegistration m_registration;
    std::shared_ptr<ACMailService> m_mailService;
    std::shared_ptr<ACTimerService> m_timerService;
    std::shared_ptr<ACMessageService> m_messageService;
    std::shared_ptr<zel::datapoint::ACDatapointServer> m_datapointServer;
    zel::datapoint::IGroup* m_eventLogGroup;
    zel::datapoint::StringDatapoint* m_stateDatapoint;
};

// Runs the step; an exception is reported as a failed check (the event
// service has printed and delivered handler exceptions already) and the
// answer is false.
template <class Step>
bool survive(const ZelString& name, Step step)
{
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Active context %s: %s", name.c_str(), e.what());
    } catch (...) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Active context %s: unknown exception", name.c_str());
    }
    return false;
}

} // namespace activecxt::detail
} // namespace zel

#endif
