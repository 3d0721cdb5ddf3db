// The mail-to-event transformer as a real sync process of group 0: a hole
// mail sent to it is published after the group's post-run step and reaches
// a subscribed drill context on that context's own thread.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include <boost/mpl/vector.hpp>

#include "DrillTest/LocalEventRegistry.h"
#include "DrillTest/SyncGroupMaster.h"
#include "DrillTest/TestContexts.h"
#include "QuorSystem/MailToEventTransformerProcess.h"
#include "QuorSystem/RBSystemEvents.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/thread/IThread.h"
#include "ZelGeneralTest/OwnProgram.h"

namespace {

// Runs on the context's thread while the test waits on its own. The lock guards the recorded
// values, and the condition variable wakes the test once they are complete.
class HoleEventHandler : public zel::events::IEventHandler {
public:
    explicit HoleEventHandler(zel::activecxt::ActiveContext& context) : m_context(context) {}

    bool handle(const zel::events::Event& event) override
    {
        const auto* hole = dynamic_cast<const rb::EvHoleIsStartedOrStopped*>(&event);
        // Other events are left unhandled and uncounted, so m_count stands for hole events alone.
        if (hole == nullptr) {
            return false;
        }
        std::lock_guard<std::mutex> guard(m_lock);
        ++m_count;
        m_started = hole->isStarted();
        m_onContextThread = m_context.getEventService()->getThread()->isCurrentThread();
        m_changed.notify_all();
        return true;
    }

    // The predicate also covers an event that arrived before the wait began, which a bare wait
    // would miss. Returns false if none has come within 5 s.
    bool awaitEvent()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::seconds(5), [this] { return m_count > 0; });
    }

    int m_count = 0;
    // Starts as the opposite of what the stop mail brings, so a handler that was never called
    // cannot pass for a stopped hole. m_onContextThread starts false for the same reason.
    bool m_started = true;
    bool m_onContextThread = false;

private:
    zel::activecxt::ActiveContext& m_context;
    std::mutex m_lock;
    std::condition_variable m_changed;
};

} // namespace

TEST(MailToEventTransformerSyncTest, AHoleStopMailBecomesAnEventOnTheDrillContextsThread)
{
    if (!inOwnProgram()) {
        return;
    }
    rb::test::LocalEventRegistry::install();
    // Processes and contexts live to the end of the program.
    auto* master = new rb::test::SyncGroupMaster(0);
    zel::activecxt::ActiveContext* drillContext = rb::test::TestContexts::make("TransformerDrillCxt").release();
    auto* handler = new HoleEventHandler(*drillContext);
    auto* subscription = new zel::events::MultiEventSubscription<boost::mpl::vector<rb::EvHoleIsStartedOrStopped>>();
    // Handler and subscription are in place before the context starts, and the context has settled
    // before the transformer exists, so the event cannot be published ahead of its receiver.
    drillContext->getEventService()->addEventHandler(handler);
    drillContext->getEventService()->subscribe(subscription);
    drillContext->start();
    rb::test::TestContexts::settle(*drillContext);

    auto* transformer = new MailToEventTransformerProcess(rb::test::TestContexts::freshProcessId(),
                                                          TaskPriority::kMailToEventTransformerProcess,
                                                          drillContext->getEventService(), true);
    transformer->resume();
    // The transformer has to be registered with the group before the master starts. Otherwise the
    // cycle below could run without it and the mail would stay unserved.
    ASSERT_TRUE(master->awaitRegistration());
    master->start();

    ZelMail mail;
    mail.setMessageId(MailToEventTransformerProcess::kStartStopLoggingHoleMailId);
    mail.putBool(false);
    MailServer::instance()->send(transformer->getProcessIdent(), mail);

    // The sync pulse, then the post-run pulse, each answered.
    ASSERT_TRUE(master->cycle());

    ASSERT_TRUE(handler->awaitEvent());
    EXPECT_EQ(1, handler->m_count);
    EXPECT_FALSE(handler->m_started);
    // The transformer publishes from its own process. This shows that the event was passed on to
    // the context's thread and not handled in place.
    EXPECT_TRUE(handler->m_onContextThread);
}
