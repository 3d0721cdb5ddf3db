// zel::activecxt::ActiveSyncContext: an active context driven by the sync
// cycle of sync group 0. Its thread is a ZelSyncWorkerThread; on every phase
// of the cycle the context dispatches the phase event (SyncEvents.h) on its
// own event service, takes the mails already waiting and delivers all
// queued events, so everything runs inside the phase that follows.
//
//     ActiveSyncContext context("DrillContext", ProcessIdent(42),
//                               ProcessSetup{TaskPriority::kDrillContext, StackSize{40960}, MailboxSize{700}},
//                               &eventLog, false);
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

#include "ZelGeneral/activecxt/IActiveSyncContext.h"
#include "ZelGeneral/activecxt/detail/ContextHandle.h"

namespace zel::activecxt {

namespace detail {
class ActiveSyncContextImpl;
}

class ActiveSyncContext : public detail::ContextHandle<IActiveSyncContext, detail::ActiveSyncContextImpl> {
public:
    using ContextHandle::ContextHandle;
};

} // namespace zel::activecxt

#endif
