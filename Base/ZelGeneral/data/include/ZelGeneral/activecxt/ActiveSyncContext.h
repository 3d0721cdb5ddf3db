// zel::activecxt::ActiveSyncContext: an active context driven by the sync
// cycle of sync group 0. Its thread is a ZelSyncWorkerThread; on every phase
// of the cycle the context dispatches the phase event (SyncEvents.h) on its
// own event service, takes the mails already waiting and delivers all
// queued events, so everything runs inside the phase that follows.
//
//     ActiveSyncContext context("DrillContext", ProcessIdent(42), 8, 40960, 700, &eventLog, false);
//     context.getEventService()->addEventHandler(&runExecuteHandler);
//     context.start();
//
// The parameters and the services mean what they mean for ActiveContext.
// Destroying the context cancels its job on the sync thread (waiting for a
// phase that runs), takes its datapoints out of the event log group,
// withdraws its registration and releases the services; the sync process
// itself stays.
#ifndef ZELGENERAL_ACTIVECXT_ACTIVESYNCCONTEXT_H
#define ZELGENERAL_ACTIVECXT_ACTIVESYNCCONTEXT_H

#include <cstdint>
#include <memory>
#include <string>

#include "ZelGeneral/activecxt/IActiveSyncContext.h"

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
class ActiveSyncContextImpl;
}

class ActiveSyncContext : public IActiveSyncContext {
public:
    static constexpr std::int32_t kDefaultStackSize = 0x4000;
    static constexpr std::int32_t kDefaultMailboxSize = 100;

    ActiveSyncContext(const char* name, const ProcessIdent& ident, std::int32_t priority,
                      zel::datapoint::IGroup* eventLogGroup, bool startsWithSystem);
    ActiveSyncContext(const char* name, const ProcessIdent& ident, std::int32_t priority, std::int32_t stackSize,
                      std::int32_t mailboxSize, zel::datapoint::IGroup* eventLogGroup, bool startsWithSystem,
                      zel::thread::IZelTimerFactory* timerFactory = nullptr);
    ~ActiveSyncContext() override;
    ActiveSyncContext(const ActiveSyncContext&) = delete;
    ActiveSyncContext& operator=(const ActiveSyncContext&) = delete;

    zel::thread::IThread* getThread() const override;
    zel::events::IEventService* getEventService() const override;
    zel::time::ITimerService* getTimerService() const override;
    zel::datapoint::IDatapointServer* getDatapointServer() const override;
    zel::mail::IMailService* getMailService() const override;
    zel::messaging::IMessageService* getMessageService() const override;

    // Once, after construction: hands the context to the sync thread
    // (starting it unless it starts with the system), sets the state text
    // "Started" and queues a ThisActiveContextStartedEvent. A second call
    // throws IllegalStateException "I'm busy".
    void start();

    // The state text last written ("Started" once started).
    std::string getStateText() const;

private:
    std::unique_ptr<detail::ActiveSyncContextImpl> m_impl;
};

} // namespace activecxt
} // namespace zel

#endif
