// Pieces that both kinds of active context build or run the same way: the
// context's own memory pool, its event service implementation, the
// registration of its event service, the mail event factory of its mail
// service, its state datapoint and the guard around one step of its loop or
// sync hook.
#ifndef ZELGENERAL_SRC_ACTIVECXT_CONTEXTPARTS_H
#define ZELGENERAL_SRC_ACTIVECXT_CONTEXTPARTS_H

#include <exception>
#include <memory>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/IMemoryPool.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/process/ProcessIdent.h"

namespace zel {
namespace mail {
class IMailEventFactory;
class IMailSenderOffice;
}
namespace events {
class IEventDispatcher;
}
namespace thread {
class IThread;
}
namespace datapoint {
class IDatapointServer;
class IGroup;
class StringDatapoint;
} // namespace datapoint
namespace activecxt {
namespace detail {

class ACEventServiceImpl;

// A pool of 4096-byte blocks of the context's own.
std::shared_ptr<zel::memory::IMemoryPool> makeContextPool();

// The process-wide mail event factory, knowing the timer mails and the
// database's change mails.
zel::mail::IMailEventFactory* contextMailEventFactory();

// The event service of a context on the thread, waking it through the
// office, with the process-wide OS event pool, datapoint server and event
// registry; its error datapoint joins the event log group.
std::unique_ptr<ACEventServiceImpl> makeEventService(zel::thread::IThread* thread,
                                                     zel::mail::IMailSenderOffice* office,
                                                     zel::datapoint::IGroup* eventLogGroup);

// The context's state text: a string log datapoint named after the thread,
// asked of the context's own datapoint server and added to the group.
zel::datapoint::StringDatapoint& addStateDatapoint(zel::datapoint::IDatapointServer& server,
                                                   const ZelString& name, zel::datapoint::IGroup& group);

// The entry of a context's event service in the process's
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
        ZEL_REPORT_ASSERT_FORMATTED("Active context %s: %s", name.c_str(), e.what());
    } catch (...) {
        ZEL_REPORT_ASSERT_FORMATTED("Active context %s: unknown exception", name.c_str());
    }
    return false;
}

} // namespace detail
} // namespace activecxt
} // namespace zel

#endif
