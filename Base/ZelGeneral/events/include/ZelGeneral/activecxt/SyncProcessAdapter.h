// zel::mail::ISyncProcessor: cyclic work done once per sync, with the mails
// of its context read at fixed points of the cycle, on the thread of an
// active sync context.
//
// zel::mail::SyncProcessAdapter: drives a sync processor from a context's
// event service: the context's phase events become calls of the processor,
// and every mail event of the context is appended (a copy of the whole
// mail) to the adapter's mailbox, which the processor gets in its
// run-execute and post-run calls. A mail that arrives during a phase is in
// the mailbox at the processor's next call with the mailbox; mails it leaves
// there stay for the next call. The processor must outlive the adapter;
// destroying the adapter discards the mails left in its mailbox.
//
//     SyncProcessAdapter adapter(&drillProcessor, context.getEventService());
#ifndef ZELGENERAL_ACTIVECXT_SYNCPROCESSADAPTER_H
#define ZELGENERAL_ACTIVECXT_SYNCPROCESSADAPTER_H

#include <memory>

namespace zel {
namespace events {
class IEventService;
}
namespace mail {

class IMailBox;

class ISyncProcessor {
public:
    virtual ~ISyncProcessor() = default;
    virtual void onInitEntry() = 0;
    virtual void onInitExecute() = 0;
    virtual void onRunEntry() = 0;
    virtual void onRunExecute(IMailBox& mailbox) = 0;
    virtual void onPostRunExecute(IMailBox& mailbox) = 0;
};

namespace detail {
class SyncProcessAdapterImpl;
}

class SyncProcessAdapter {
public:
    // Neither is owned; a null one throws AssertNotNullFailure naming
    // "pSyncProcessor" or "pEventService".
    SyncProcessAdapter(ISyncProcessor* pSyncProcessor, zel::events::IEventService* pEventService);
    virtual ~SyncProcessAdapter();
    SyncProcessAdapter(const SyncProcessAdapter&) = delete;
    SyncProcessAdapter& operator=(const SyncProcessAdapter&) = delete;

private:
    std::unique_ptr<detail::SyncProcessAdapterImpl> m_impl;
};

} // namespace mail
} // namespace zel

#endif
