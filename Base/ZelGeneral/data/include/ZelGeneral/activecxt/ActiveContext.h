// zel::activecxt::ActiveContext: an asynchronous active context. Its thread
// is a ZelWorkerThread that runs the context's loop: wait for a mail, take
// all waiting mails, deliver all queued events, and again.
//
//     ActiveContext context("BaseAid", ProcessIdent(42), TaskPriority::kBaseAidContext, &eventLog, false);
//     context.getEventService()->addEventHandler(&handler);
//     context.start();
//
// name: the thread's (and process's) name; the thread's priority is its
// entry in TaskPriorities.def, or with its stack and mailbox a ProcessSetup
// (a bare number does not convert to either); ident: the process identity of
// the context's mailbox (the context takes the module of its own node);
// eventLogGroup (not owned, not null): receives two string log datapoints,
// the event service's error text "<name>/ACEventServiceImpl" and the
// context's state text "<name>"; startsWithSystem: the thread starts with
// the OS shell (OSH_start) instead of with start. The timer factory (not
// owned) is the process-wide one unless one is given.
//
// The context's datapoint server (datapoint/ACDatapointServer.h) serves
// what the process-wide MultiDatapointServer serves, through event proxies
// that notify on the context's thread, and the database datapoints of the
// context. The event service is registered in the process's
// EventDispatcherRegistry under the context's ident while the context lives.
// Building a context needs a process-wide server of log datapoints (the log
// datapoint server, or its stand-in while that is built).
//
// Destroying the context ends its loop (after the pass that runs) and waits
// until the thread has left it, takes its datapoints out of the event log
// group and withdraws its registration, then releases the services. Callers of other
// threads still waiting in dispatchAndWait or a handler removal are released
// then (see ACEventServiceImpl). Destroying it on its own thread (from one of
// its handlers) is a failed check: the loop ends after its pass, and the
// services are left to it instead of being released under it.
#ifndef ZELGENERAL_ACTIVECXT_ACTIVECONTEXT_H
#define ZELGENERAL_ACTIVECXT_ACTIVECONTEXT_H

#include "ZelGeneral/activecxt/IActiveContext.h"
#include "ZelGeneral/activecxt/detail/ContextHandle.h"

namespace zel::activecxt {

namespace detail {
class ActiveContextImpl;
}

class ActiveContext : public detail::ContextHandle<IActiveContext, detail::ActiveContextImpl> {
public:
    using ContextHandle::ContextHandle;
};

} // namespace zel::activecxt

#endif
