/*
 * Turns the life cycle events of an event service into calls on an ISyncProcessor. Mail events
 * only fill a mailbox, which the processor gets to see in its run and post-run calls.
 * SyncProcessAdapter owns the implementation object, whose lifetime is also the time it is
 * registered as a handler.
 */
#include "ZelGeneral/activecxt/SyncProcessAdapter.h"

#include <boost/mpl/vector.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/MailEvent.h"
#include "ZelGeneral/thread/MailBox.h"

namespace zel::mail {
namespace detail {

using namespace zel::activecxt;

// Holds both pointers without owning them: the processor must live as long as events can arrive,
// and the service until the destructor has unregistered the handler.
class SyncProcessAdapterImpl
    : public zel::events::EventHandler<boost::mpl::vector<InitEntryEvent, InitExecuteEvent, RunEntryEvent,
                                                          RunExecuteEvent, PostRunExecuteEvent, MailEvent>> {
public:
    SyncProcessAdapterImpl(ISyncProcessor* pSyncProcessor, zel::events::IEventService* pEventService)
        : m_syncProcessor(pSyncProcessor), m_eventService(pEventService), m_mailbox()
    {
        zel::assert::assertNotNull(pSyncProcessor, "pSyncProcessor", "SyncProcessAdapter", 49);
        zel::assert::assertNotNull(pEventService, "pEventService", "SyncProcessAdapter", 50);
        // Comes last, when the members are built and both pointers checked. A failed check
        // therefore leaves no half-built handler registered, which matters because the destructor
        // does not run then.
        m_eventService->addEventHandler(this);
    }

    ~SyncProcessAdapterImpl() override { m_eventService->removeEventHandler(this); }

    using EventHandler::handle;
    void handle(const InitEntryEvent&) override { m_syncProcessor->onInitEntry(); }
    void handle(const InitExecuteEvent&) override { m_syncProcessor->onInitExecute(); }
    void handle(const RunEntryEvent&) override { m_syncProcessor->onRunEntry(); }
    void handle(const RunExecuteEvent&) override { m_syncProcessor->onRunExecute(m_mailbox); }
    void handle(const PostRunExecuteEvent&) override { m_syncProcessor->onPostRunExecute(m_mailbox); }
    // Does not call the processor; the mail waits in the mailbox until a run or post-run event
    // passes it on.
    void handle(const MailEvent& event) override { m_mailbox.push(event.getMail()); }

private:
    ISyncProcessor* m_syncProcessor;
    zel::events::IEventService* m_eventService;
    MailBox m_mailbox;
};

} // namespace detail

SyncProcessAdapter::SyncProcessAdapter(ISyncProcessor* pSyncProcessor, zel::events::IEventService* pEventService)
    : m_impl(new detail::SyncProcessAdapterImpl(pSyncProcessor, pEventService))
{
}

SyncProcessAdapter::~SyncProcessAdapter()
{
    m_impl.reset();
}

} // namespace zel::mail
