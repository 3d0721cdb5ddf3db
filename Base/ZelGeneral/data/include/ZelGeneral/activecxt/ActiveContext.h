// zel::activecxt::ActiveContext: an asynchronous active context. Its thread
// is a ZelWorkerThread that runs the context's loop: wait for a mail, take
// all waiting mails, deliver all queued events, and again.
//
//     ActiveContext context("BaseAid", ProcessIdent(42), 20, &eventLog, false);
//     context.getEventService()->addEventHandler(&handler);
//     context.start();
//
// name: the thread's (and process's) name; ident: the process identity of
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

#include <cstdint>
#include <memory>
#include <string>

#include "ZelGeneral/activecxt/IActiveContext.h"

class ProcessIdent;

namespace zel {
namespace thread {
class IZelTimerFactory;
}
namespace datapoint {
class IGroup;
}
namespace activecxt {

namespace detail {
class ActiveContextImpl;
}

class ActiveContext : public IActiveContext {
public:
    static constexpr std::int32_t kDefaultStackSize = 0x4000;
    static constexpr std::int32_t kDefaultMailboxSize = 100;

    ActiveContext(const char* name, const ProcessIdent& ident, std::int32_t priority,
                  zel::datapoint::IGroup* eventLogGroup, bool startsWithSystem);
    ActiveContext(const char* name, const ProcessIdent& ident, std::int32_t priority, std::int32_t stackSize,
                  std::int32_t mailboxSize, zel::datapoint::IGroup* eventLogGroup, bool startsWithSystem,
                  zel::thread::IZelTimerFactory* timerFactory = nullptr);
    ~ActiveContext() override;
    ActiveContext(const ActiveContext&) = delete;
    ActiveContext& operator=(const ActiveContext&) = delete;

    zel::thread::IThread* getThread() const override;
    zel::events::IEventService* getEventService() const override;
    zel::time::ITimerService* getTimerService() const override;
    zel::datapoint::IDatapointServer* getDatapointServer() const override;
    zel::mail::IMailService* getMailService() const override;
    zel::messaging::IMessageService* getMessageService() const override;

    // Once, after construction: hands the loop to the thread (starting it
    // unless it starts with the system), sets the state text "Started" and
    // queues a ThisActiveContextStartedEvent. A second call throws
    // IllegalStateException "I'm busy".
    void start();

    // The state text last written ("Started" once started).
    std::string getStateText() const;

private:
    std::unique_ptr<detail::ActiveContextImpl> m_impl;
};

} // namespace activecxt
} // namespace zel

#endif
